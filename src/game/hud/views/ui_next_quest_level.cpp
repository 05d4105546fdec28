/*
 * Decides whether the HUD names a level to grow to. Quest events maintain the set of running
 * quests; while that is empty, WaitingLevel scans the scenes for panels and quest givers and
 * returns a level or nothing, and this alone shows or hides the plate. Quest and level events
 * refresh the plate at once and again after a short delay.
 */
#include "game/hud/views/ui_next_quest_level.h"

#include "engine/core/format.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/base_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/site_roles.h"

namespace zarv {

namespace {

/// Long enough for the next giver to have heard of the one before.
constexpr double kSettleSeconds = 0.1;

}  // namespace

void UINextQuestLevel::OnCreate() {
    using namespace EventManager;
    Quest::OnQuestAdded.Add(this, [this](std::shared_ptr<QuestDetails> quest) { Track(quest, true); });
    Quest::OnQuestUpdated.Add(this, [this](std::shared_ptr<QuestDetails> quest) { Track(quest, true); });
    Quest::OnQuestRemoved.Add(this, [this](std::shared_ptr<QuestDetails> quest) { Track(quest, false); });
    // At once, so that the card never asks for the level that has just come.
    Player::OnLevelIncreased.Add(this, [this] {
        Refresh();
        Run(RefreshAfter(kSettleSeconds));
    });
    Base::CheckMainQuestForCompletion.Add(this, [this] { Run(RefreshAfter(kSettleSeconds)); });
    plate->SetActive(false);
}

std::optional<int> UINextQuestLevel::WaitingLevel() {
    if (*TutorialFlag::isTutorial || *LinearQuestFlag::isActive) return {};
    const int level = ExperienceManager::GetCurrentLevel();
    for (const IControlPanelSite* panel : FindAllInScenes<IControlPanelSite>(Search::IncludeInactive)) {
        // An active, unfinished panel within the player's level already gives something to do, so
        // no level is named.
        if (panel->IsPanelActive() && !panel->DidCompleted() && panel->RequiredLevel() <= level) return {};
    }
    std::optional<int> waiting;
    for (const QuestManBasic* giver : FindAllInScenes<QuestManBasic>(Search::IncludeInactive)) {
        if (!giver->GetSettings()) continue;
        const QuestState state = giver->Details()->state;
        if (state == QuestState::Completed) continue;
        // A state other than Null or Completed ends the scan: one such giver is enough to withhold
        // the level.
        if (state != QuestState::Null) return {};
        if (!giver->HasCondition()) continue;
        const int needed = giver->GetSettings()->questRequiredLevel;
        if (needed <= level) return {};
        if (!waiting || needed < *waiting) waiting = needed;
    }
    if (!waiting) return {};
    // Needed levels count one below what the player sees. At level 3, with givers that need 7 and
    // 5, the smaller, 5, is kept and 6 is returned.
    return *waiting + 1;
}

void UINextQuestLevel::Track(const std::shared_ptr<QuestDetails>& quest, bool isRunning) {
    if (isRunning) {
        // An update of a listed quest inserts the same name again, which a set ignores.
        listed.insert(quest->name);
    } else {
        listed.erase(quest->name);
    }
    Refresh();
    Run(RefreshAfter(kSettleSeconds));
}

void UINextQuestLevel::Refresh() {
    const std::optional<int> level = listed.empty() ? WaitingLevel() : std::nullopt;
    if (level) label->SetText(Format("Grow to Lvl {0} for the next quest", *level));
    plate->SetActive(level.has_value());
}

Task<> UINextQuestLevel::RefreshOnceReady() {
    co_await WaitForSystemReadyAndPlayerInPosition();
    co_await Delay(kSettleSeconds, Clock::Scaled);
    Refresh();
}

Task<> UINextQuestLevel::RefreshAfter(double seconds) {
    // The unscaled clock lets this delay run out even while game time is stopped.
    co_await Delay(seconds, Clock::Unscaled);
    Refresh();
}

}  // namespace zarv
