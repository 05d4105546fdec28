/*
 * Plays the game by a fixed order of priorities. Play repeats Act until the goal holds or the time
 * is up, and Act lets the first errand that finds something to do have the turn, so the order in
 * which the constructor fills the lists is the player's judgement. An errand answers with a deed
 * in words, or with nothing to pass the turn on. Those words feed the idle clock and the message
 * of a stall, while progress itself is read from the game's level and wallet.
 */
#include "driver/autoplayer/autoplayer.h"

#include <deque>
#include <ranges>

#include <fmt/ranges.h>

#include "driver/autoplayer/boss_hunter.h"
#include "driver/autoplayer/bot_buyer.h"
#include "driver/autoplayer/chest_opener.h"

#include "driver/autoplayer/diver.h"
#include "driver/autoplayer/event_goer.h"
#include "driver/autoplayer/farmer.h"
#include "driver/autoplayer/gate_visitor.h"
#include "driver/autoplayer/gift_taker.h"
#include "driver/autoplayer/hunter.h"
#include "driver/autoplayer/keeper.h"
#include "driver/autoplayer/linear_quester.h"
#include "driver/autoplayer/mechanic.h"
#include "driver/autoplayer/pupil.h"
#include "driver/autoplayer/puzzler.h"
#include "driver/autoplayer/quester.h"
#include "driver/autoplayer/refiner.h"
#include "driver/autoplayer/shopper.h"
#include "driver/autoplayer/spender.h"
#include "driver/autoplayer/storyteller.h"
#include "driver/autoplayer/task_claimer.h"
#include "driver/autoplayer/video_watcher.h"
#include "driver/autoplayer/viewer.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

constexpr double kLongestStallSeconds = 600;
/// How many of the errands before a stall its message names, the latest first.
constexpr std::size_t kDeedsRecalled = 6;

/// Changes whenever the player has got anywhere.
auto Progress() {
    // Play compares these for any difference, so bones spent count as much as bones earned. Energy
    // is left out because it comes back without the player, and would hide a stall.
    return std::tuple(ExperienceManager::GetCurrentLevel(), ExperienceManager::GetExperiencePercentage(),
                      EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone),
                      EconomyManager::GetCurrencyAmount(CurrencyType::c_deep_bone));
}

bool IsMainQuestCompleted(const std::string& name) {
    // The statuses may be absent, in which case no quest counts as completed.
    const auto& statuses = RStorage::Instance().MainQuestDataModel->QuestStatuses;
    const auto isIt = [&](const auto& status) { return status.Name == name && status.Completed; };
    return statuses && std::ranges::any_of(*statuses, isIt);
}

}  // namespace

// The options' errands read all that is seen; the others look only for buttons.
Autoplayer::Autoplayer(Driver& driver, const Options& options)
    : driver(driver),
      hands(driver, options.watchesVideos || options.shopBudget > 0 ? ScreenPaths::All : ScreenPaths::Pressable) {
    // The hunter is made first because other errands keep to this same one by reference, yet it
    // comes last in the list, as what to do when nothing else calls. Moving the pointer into the
    // list leaves the hunter itself where it is, so the references hold.
    auto hunter = std::make_unique<Hunter>(hands);
    errands.push_back(std::make_unique<Viewer>(hands));
    errands.push_back(std::make_unique<Pupil>(hands, *hunter));
    errands.push_back(std::make_unique<Shopper>(hands));
    errands.push_back(std::make_unique<TaskClaimer>(hands));
    errands.push_back(std::make_unique<LinearQuester>(hands));
    errands.push_back(std::make_unique<GateVisitor>(hands));
    errands.push_back(std::make_unique<BossHunter>(hands));
    errands.push_back(std::make_unique<Keeper>(hands));
    // Before the diver, which would take the creature straight back down from the Coral Sea's bot shop.
    errands.push_back(std::make_unique<BotShopTrip>(hands));
    errands.push_back(std::make_unique<Diver>(hands));
    errands.push_back(std::make_unique<Farmer>(hands));
    errands.push_back(std::make_unique<BotBuyer>(hands));
    errands.push_back(std::make_unique<Puzzler>(hands));
    errands.push_back(std::make_unique<Mechanic>(hands, *hunter));
    errands.push_back(std::make_unique<EventGoer>(hands, *hunter));
    errands.push_back(std::make_unique<Storyteller>(hands));
    errands.push_back(std::make_unique<Quester>(hands, *hunter));
    errands.push_back(std::make_unique<Refiner>(hands, *hunter));
    errands.push_back(std::make_unique<ChestOpener>(hands));
    errands.push_back(std::move(hunter));
    if (options.watchesVideos) modes.push_back(std::make_unique<VideoWatcher>(hands));
    // A player who takes every film also takes the shop's free gift.
    if (options.watchesVideos) modes.push_back(std::make_unique<GiftTaker>(hands));
    if (options.shopBudget > 0) modes.push_back(std::make_unique<Spender>(hands, options.shopBudget));
}

// The stall is counted anew in each call, while the idle clock's longest stretch carries over from
// one call to the next.
Autoplayer::Outcome Autoplayer::Play(double limitSeconds, const Goal& goal) {
    driver.Ready();
    const double start = driver.SecondsPlayed();
    double progressedAt = start;
    auto progress = Progress();
    // Without a goal this stays false, and play runs to the time limit.
    const auto isReached = [&] { return goal && goal(); };
    // What it turned to since it last got anywhere, each once and the latest first: a stall is seldom the last
    // errand's alone.
    std::deque<std::string> deeds;
    idle.Begin(start);

    while (!isReached() && driver.SecondsPlayed() - start < limitSeconds) {
        lastDeed = Act().value_or("finding something to do");
        idle.Look(driver.SecondsPlayed(), lastDeed);
        // The exchange stores the new reading and returns the old one; the right side is read only
        // after that, so old is compared with new.
        if (std::exchange(progress, Progress()) != progress) {
            progressedAt = driver.SecondsPlayed();
            deeds.clear();
        }
        // A repeated deed moves to the front instead of being listed twice: hunting, selling,
        // hunting leaves hunting, selling.
        if (const auto seen = std::ranges::find(deeds, lastDeed); seen != deeds.end()) deeds.erase(seen);
        deeds.push_front(lastDeed);
        if (deeds.size() > kDeedsRecalled) deeds.pop_back();
        if (driver.SecondsPlayed() - progressedAt > kLongestStallSeconds) {
            hands.LetGo();
            const Vec3 place = PlayerController::GetAgentPosition();
            // The first deed is the one just done, which the message names already, so up to five
            // earlier ones follow it.
            const std::string before =
                deeds.size() > 1 ? fmt::format("; before that, {}", fmt::join(deeds | std::views::drop(1), ", ")) : "";
            throw Error(fmt::format("no progress for ten minutes of {}, at ({:.0f}, {:.0f}){}", lastDeed, place.x,
                                    place.z, before));
        }
    }
    hands.LetGo();
    idle.End(driver.SecondsPlayed());
    // The goal is asked once more, so one reached by the very act that used up the time still
    // counts.
    return {driver.SecondsPlayed() - start, isReached()};
}

std::string Autoplayer::DescribeLongestIdle() const {
    const IdleClock::Stretch& stretch = idle.Longest();
    // Seconds become minutes: a stretch of 90 that ended at 2,520 reads as 1.5 min, ending 42.0
    // min in.
    return fmt::format("{:.1f} min of {}, ending {:.1f} min in at ({:.0f}, {:.0f})", stretch.seconds / 60,
                       stretch.deed.empty() ? "nothing" : stretch.deed, stretch.endedAt / 60, stretch.place.x,
                       stretch.place.z);
}

// Does one thing at most and returns its name. Open panels go before pursuits, since a panel may
// cover what a pursuit would press.
Deed Autoplayer::Act() {
    hands.Look();
    // These must come before the pop-ups are closed: ClosePopUps would shut the shop and the video
    // panel that the options' errands work in.
    for (const std::unique_ptr<Errand>& mode : modes) {
        if (const Deed deed = mode->UsePanel()) return deed;
    }
    if (const Deed deed = ClosePopUps()) return deed;
    for (const std::unique_ptr<Errand>& errand : errands) {
        if (const Deed deed = errand->UsePanel()) return deed;
    }
    for (const auto* list : {&modes, &errands}) {
        for (const std::unique_ptr<Errand>& errand : *list) {
            if (const Deed deed = errand->Pursue()) return deed;
        }
    }
    // Nobody had anything to do. The empty deed is what Play records as finding something to do.
    hands.LetGo();
    hands.Rest();
    return {};
}

// Presses the first of these buttons that can be pressed, and no more; a second pop-up waits for
// the next Act.
Deed Autoplayer::ClosePopUps() {
    // A player who came to play, not to shop, backs out of the store's sheet, the shop's screens and the mailbox.
    for (const std::string_view button :
         {"Respawn", "MasterCanvas/Collect", "Continue", "Dismiss", "Settings/Close", "StatMenu/Close",
          "EnergyInfo/Close", "StoreSheet/Sheet/Cancel", "Confirm/Body/Panel/Close", "TopUpMoney/Body/Panel/Close",
          "TopUpCurrency/Body/Panel/Close", "Vip/Body/Panel/Close", "Shop/Frame/Close", "DealPanel/Body/Panel/Close",
          "CalendarPanel/Body/Panel/Close", "WatchTvPanel/Body/Panel/Close", "PassPanel/Body/Panel/Close",
          "MailBox/Body/Panel/Close"}) {
        if (hands.Press(button)) return fmt::format("pressing {}", button);
    }
    return {};
}

Autoplayer::Goal Autoplayer::LevelReached(int shownLevel) {
    return [=] { return ExperienceManager::GetShowingLevel() >= shownLevel; };
}

Autoplayer::Goal Autoplayer::QuestCompleted(const std::string& name) {
    const std::optional<QuestNameLibrary> quest = ParseEnum<QuestNameLibrary>(name);
    // The name is checked here for main quests too, so a misspelt one fails when the goal is made
    // and not after hours of play.
    if (!quest) throw ArgumentError(fmt::format("there is no quest \"{}\"", name));
    // The prefix decides where to look: MainQuest_Rocket is sought in the stored statuses, other
    // names are put to the quest manager. The goal holds its own copy of the name, so it may
    // outlive the caller's string.
    if (name.starts_with("MainQuest_")) return [=] { return IsMainQuestCompleted(name); };
    return [=] { return QuestManager::IsConditionMet(*quest); };
}

}  // namespace zarv
