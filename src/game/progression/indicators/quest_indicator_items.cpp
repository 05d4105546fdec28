/*
 * Decides for each kind of place when its arrow shows and in what colour. Init subscribes to the
 * events that can change the answer, and finds the site first where the kind keeps one.
 * ChooseColor then works the answer out from the current state, and an empty result hides the
 * arrow. Kinds that depend on a span between two events keep a flag, which RaiseBetween switches.
 * SubmarineIndicatorItem also overrides RefreshIndicator, since the object that its arrow should
 * lead to may not exist yet.
 */
#include "game/progression/indicators/quest_indicator_items.h"

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/event_manager.h"
#include "game/app/remote/remote_manager.h"
#include "game/mainquest/quests/quest_man_base.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/statuegate/cinematic_flow_nodes.h"
#include "game/mainquest/statuegate/deep_sea_nodes.h"
#include "game/mainquest/statuegate/keeper_nodes.h"

namespace zarv {

namespace {

constexpr Color kGreen{0, 1, 0, 1};
/// Long enough for a site to have heard the same event.
constexpr double kSettleSeconds = 0.1;
constexpr double kPanelStartSeconds = 2;

std::optional<Color> When(bool shown, Color color) {
    return shown ? std::optional(color) : std::nullopt;
}

/// Keeps `flag` true from the one event until the other.
void RaiseBetween(const Tracked* owner, bool& flag, Event<>& begin, Event<>& end) {
    // Captures the flag by reference, so it must live as long as the subscription; the callers
    // pass a member of the owner.
    begin.Add(owner, [&flag] { flag = true; });
    end.Add(owner, [&flag] { flag = false; });
}

using Cinematic = DivoziCinematicSetIndicatorEventHolder;

}  // namespace

void QuestManIndicatorItem::Init() {
    questMan = Require<QuestManBase>();
    // Added before the refresh on the same two events, because that refresh reads the flag.
    RaiseBetween(this, isNemoCinematic, Cinematic::OnActivateIndicatorEvent, Cinematic::OnDeactivateIndicatorEvent);
    RefreshOn(questMan->LocalData().State.OnValueChange, RDataCthulhuStatue::OnCthulhuStatueRised,
              Cinematic::OnActivateIndicatorEvent, Cinematic::OnDeactivateIndicatorEvent);
}

bool QuestManIndicatorItem::IsQuestOpen() const {
    const QuestManLocalData& giver = questMan->LocalData();
    const bool hasOwnLine =
        giver.details->name == QuestNameLibrary::Abyss && RemoteManager::GetHomeLineIndicatorActive();
    // The test of settings must stay ahead of HasPlayerReached, whose arguments are read through
    // it.
    return !hasOwnLine && giver.settings &&
           HasPlayerReached(giver.settings->mapLevel, giver.settings->questRequiredLevel) && questMan->HasCondition();
}

std::optional<Color> QuestManIndicatorItem::ChooseColor() {
    if (isNemoCinematic || IsWaitingForStatue() || !IsQuestOpen()) return {};
    // State and colour are chosen together, as RefreshIndicator passes both on. A quest in another
    // state, such as one under way, gets no arrow.
    switch (questMan->LocalData().State.Value()) {
        case QuestState::NeedCollected:
            SetIndicatorState(IndicatorState::Completed);
            return Config().needCollectedStateColor;
        case QuestState::Null: SetIndicatorState(IndicatorState::Null); return Config().nullStateColor;
        default: return {};
    }
}

void SpawnerIndicatorItem::Init() {
    // One handler does both steps, so the flag is certain to be set before the refresh reads it.
    EventManager::Tutorial::OnEatFish.Add(this, [this] {
        hasEatTutorialFish = true;
        RefreshIndicator();
    });
}

std::optional<Color> SpawnerIndicatorItem::ChooseColor() {
    return When(*TutorialFlag::isTutorial && !hasEatTutorialFish, kWhite);
}

std::optional<Color> KeySiteIndicatorItem::ChooseColor() {
    // Looked up on each call, so this kind keeps no reference; without a site there is no arrow.
    const IMainQuestSite* site = Find<IMainQuestSite>();
    return When(site && site->IsGoalReached() && !IsCompleted(site->MainQuestName()), kGreen);
}

void NemoIndicatorItem::Init() {
    RefreshOn(EventManager::Quest::OnQuestAdded, EventManager::MainQuest::OnQuestCompleted);
}

void RizidIndicatorItem::Init() {
    RefreshOn(EventManager::Quest::OnQuestAdded, EventManager::Base::OnRizidCompleted,
              EventManager::Quest::OnRizidReceivedStatue);
    // The base class already refreshes at once on this event. This second look comes 0.1 seconds
    // later, when the site has had time to react.
    EventManager::Quest::OnQuestRemoved.Add(this, [this] { Run(RefreshAfter(kSettleSeconds)); });
}

void NemoCinematicIndicatorItem::Init() {
    RaiseBetween(this, canShowNemo, Cinematic::OnActivateIndicatorEvent, Cinematic::OnDeactivateIndicatorEvent);
    RefreshOn(Cinematic::OnActivateIndicatorEvent, Cinematic::OnDeactivateIndicatorEvent);
}

std::optional<Color> NemoCinematicIndicatorItem::ChooseColor() {
    return When(CurrentArea() == 1 && canShowNemo, kGreen);
}

void NemoCompositeIndicatorItem::Init() {
    RaiseBetween(this, nemoActive, DivoziMoveOnPath::OnDivoziPathCompleted,
                 DivoziSetChutuluStatueAsRised::OnCthulhuStatueRised);
    RefreshOn(DivoziMoveOnPath::OnDivoziPathCompleted, DivoziSetChutuluStatueAsRised::OnCthulhuStatueRised);
}

std::optional<Color> NemoCompositeIndicatorItem::ChooseColor() {
    return When(CurrentArea() == 2 && nemoActive, kGreen);
}

void SeismographIndicatorItem::Init() {
    seismograph = Find<ISeismographSite>();
    if (!seismograph) return;
    RefreshOn(EventManager::Quest::OnQuestAdded, EventManager::Base::OnSeismographCompleted,
              EventManager::Base::CheckMainQuestForCompletion, EventManager::MainQuest::OnQuestCompleted,
              seismograph->OnSeismographCompleted, RDataCthulhuStatue::OnCthulhuStatueRised);
    // Adds a later look to the immediate one subscribed above, for the same reason as in
    // RizidIndicatorItem.
    EventManager::Quest::OnQuestAdded.Add(this, [this] { Run(RefreshAfter(kSettleSeconds)); });
}

std::optional<Color> SeismographIndicatorItem::ChooseColor() {
    if (!seismograph || seismograph->AreaLevel() != CurrentArea() || IsWaitingForStatue()) return {};
    if (IsCompleted(QuestNameLibrary::MainQuest_Seismograph)) return {};
    const QuestState preQuest = seismograph->PreQuestState();
    const bool isDone = seismograph->IsGoalReached();
    // At index 0 a completed pre-quest hides the arrow; at a later index an unreached goal does.
    // So index 0 with a pre-quest still Null and the goal not reached gives the null colour, while
    // index 2 with a completed pre-quest gives nothing until the goal is reached, then the claim
    // colour.
    const bool isUnderWay = seismograph->CurrentQuestIndex() == 0 ? preQuest == QuestState::Completed : !isDone;
    if (preQuest == QuestState::Ongoing || isUnderWay) return {};
    return isDone ? Config().needCollectedStateColor : Config().nullStateColor;
}

void SubmarineCompleteIndicatorItem::Init() {
    submarine = Find<IRocketSite>();
    if (!submarine) return;
    RefreshOn(EventManager::Quest::OnQuestAdded, EventManager::Base::CheckMainQuestForCompletion,
              submarine->OnCompleted);
}

std::optional<Color> SubmarineCompleteIndicatorItem::ChooseColor() {
    return When(submarine && submarine->IsGoalReached() && !submarine->IsCompletionSaved(),
                Config().needCollectedStateColor);
}

void SubmarineIndicatorItem::Init() {
    panel = Find<IControlPanelSite>();
    if (!panel) return;
    RefreshOn(panel->OnProgressChanged, EventManager::HUD::OnQuestHintViewOpened,
              EventManager::Base::CheckMainQuestForCompletion);
}

void SubmarineIndicatorItem::OnStart() {
    // Takes the place of the base's immediate refresh, so the first look from here comes after two
    // seconds.
    Run(RefreshAfter(kPanelStartSeconds));
}

void SubmarineIndicatorItem::RefreshIndicator() {
    if (!panel) return;
    // A closed panel goes through the base to have its arrow hidden, and a known destination to
    // have one chosen. An open panel whose quest has no object yet leaves the arrow as it is and
    // waits.
    if (!IsPanelOpen() || Destination()) {
        QuestIndicatorItem::RefreshIndicator();
    } else if (!std::exchange(isWaitingForObject, true)) {
        // The exchange sets the flag and returns its old value, so repeated refreshes start only
        // one wait at a time.
        Run(RefreshOnceObjectExists());
    }
}

Task<> SubmarineIndicatorItem::RefreshOnceObjectExists() {
    co_await Until([this] { return Destination() != nullptr; });
    // Cleared before the refresh, so that the refresh can start a new wait if the object is gone
    // again.
    isWaitingForObject = false;
    RefreshIndicator();
}

std::optional<Color> SubmarineIndicatorItem::ChooseColor() {
    if (!IsPanelOpen()) return {};
    SetTargetTransform(Destination());
    const QuestState state = panel->CurrentQuest()->state;
    if (state == QuestState::Completed) return {};
    return state == QuestState::NeedCollected ? Config().needCollectedStateColor : Config().nullStateColor;
}

bool SubmarineIndicatorItem::IsPanelOpen() const {
    return HasPlayerReached(panel->MapLevel(), panel->RequiredLevel()) &&
           QuestManager::IsConditionMet(panel->CurrentQuest()->conditionQuestName) && !panel->DidCompleted() &&
           panel->IsPanelActive();
}

Transform* SubmarineIndicatorItem::Destination() const {
    // With no quest running, or one to be handed in, the arrow leads to the panel itself. That
    // also ends a pending wait, since the destination is then not null.
    const std::shared_ptr<QuestDetails> quest = panel->CurrentQuest();
    const bool leadsToPanel = quest->name == QuestNameLibrary::Null || quest->state == QuestState::NeedCollected;
    return leadsToPanel ? &panel->SiteTransform() : panel->CurrentObjectTransform();
}

}  // namespace zarv
