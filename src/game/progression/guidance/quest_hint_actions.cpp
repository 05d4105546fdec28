/*
 * Decides which goals each hint answers and what it shows for them. The Answers overrides compare
 * a goal's kind and details with what the hint's own site offers; the base class then runs Show.
 * Two hints replace Show: one loads a spawner to follow its prey, the other moves a button and
 * leaves the camera alone.
 */
#include "game/progression/guidance/quest_hint_actions.h"

#include "engine/core/random.h"
#include "game/app/streaming/addressable_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/core/enemy.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/mainquest/quests/quest_area.h"

namespace zarv {

namespace {

/// A goal names the level to reach as it is shown, and prey count their levels from 0.
constexpr int kPreyLevelsBelowGoal = 2;
constexpr double kButtonHintSeconds = 3;

bool Lists(const std::vector<QuestNameLibrary>& names, QuestNameLibrary name) {
    return std::ranges::find(names, name) != names.end();
}

// Covers taking a quest and returning with it done. LQuestComplete is another kind, for the work
// in between, and is answered by the farm and spawner hints.
bool IsVisitToGiver(const HintQuestItem& item) {
    return item.kind == LQuestKind::LQuestAdd || item.kind == LQuestKind::LQuestCompleted;
}

}  // namespace

void FarmHintCameraAction::Describe(Fields& fields) {
    HintCameraTimerAction::Describe(fields);
    fields("questNameList", questNameList)("farmType", farmType);
}

bool FarmHintCameraAction::Answers(const HintQuestItem& item) const {
    // An upgrade goal is matched by farm type alone; the list of quests counts only for
    // LQuestComplete.
    if (item.kind == LQuestKind::LQuestUpgradeFarm) return item.farmType == farmType;
    return item.kind == LQuestKind::LQuestComplete && Lists(questNameList, item.questName);
}

void ControlPanelHintCameraAction::Describe(Fields& fields) {
    HintCameraTimerAction::Describe(fields);
    fields("controlPanelController", controlPanelController)("questIndex", questIndex);
    fields("questNameLibrary", questNameLibrary);
}

bool ControlPanelHintCameraAction::Answers(const HintQuestItem& item) const {
    // The site must also be at this hint's quest index now, so hints sharing one controller and
    // the same quest names can still be told apart.
    return IsVisitToGiver(item) && Lists(questNameLibrary, item.questName) &&
           controlPanelController->CurrentQuestIndex() == questIndex;
}

void QuestManHintCameraAction::Describe(Fields& fields) {
    HintCameraTimerAction::Describe(fields);
    fields("questManBasic", questManBasic);
}

bool QuestManHintCameraAction::Answers(const HintQuestItem& item) const {
    return IsVisitToGiver(item) && item.questName == questManBasic->Details()->name;
}

void SpawnerCameraHintAction::Describe(Fields& fields) {
    HintCameraTimerAction::Describe(fields);
    fields("questArea", questArea);
}

bool SpawnerCameraHintAction::Answers(const HintQuestItem& item) const {
    // Without the check for null, a hint with no area set would match whenever the lookup finds
    // none.
    return item.kind == LQuestKind::LQuestComplete && questArea &&
           questArea == questAreas->GetQuestAreaByQuestName(item.questName);
}

void CurrencyHintCameraAction::Describe(Fields& fields) {
    HintCameraTimerAction::Describe(fields);
    fields("spawnerStatic", spawnerStatic);
}

bool CurrencyHintCameraAction::Answers(const HintQuestItem& item) const {
    if (item.kind != LQuestKind::LQuestCollectCurrency) return false;
    // The level is read at the time of asking, so the same goal can get other spawners as the
    // player grows.
    const EnemyCollection::Kinds kinds = EnemyExtensions::GetEnemyCollection()->GetEnemiesByCurrencyAndLevel(
        item.currencyType, ExperienceManager::GetShowingLevel());
    return std::ranges::find(kinds, spawnerStatic->GetEnemyType(), &EnemyConfigs::enemyType) != kinds.end();
}

SpawnerActivity* CatchFishHintCameraAction::PickActivity() const {
    // For a goal of level 5 this looks for prey of level 3 counted from 0, which is level 4 as
    // shown: one below the goal.
    const EnemyCollection::Kinds kinds =
        EnemyExtensions::GetEnemyCollection()->GetEnemiesByExactLevel(Goal().requiredLevel - kPreyLevelsBelowGoal);
    if (kinds.empty() || !questAreas) return nullptr;
    const EnemyConfigs* kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    const QuestArea* area = questAreas->GetQuestAreaByEnemyName(kind->enemyType);
    // One kind is drawn and no other is tried. If it has no area, the result is null and Show ends
    // at once.
    return area ? area->GetSpawner()->Find<SpawnerActivity>() : nullptr;
}

Task<> CatchFishHintCameraAction::Show(CancellationToken token) {
    const Ref<SpawnerActivity> activity = PickActivity();
    if (!activity) co_return;
    const Ref<IAddressableLoader> loader = activity->AddrLoader();
    // Prey exist only where their spawner is loaded, and the player may be far off, so loading is
    // forced. The matching NeglectForcedLoader below must get the same loader and activator.
    AddressableSystem::Instance()->ForceLoadAndActivate(loader, this);
    // Waits only while loading is under way, so a load that ends without success also gets past
    // here; the spawner itself is then shown if there is no prey.
    co_await While([loader] { return loader->LoadingState() == AssetLoadingState::Loading; });

    const auto prey = activity->GetRandomEnemy();
    Transform& target = prey ? prey->GetTransform() : activity->GetTransform();
    HintCamera().SetFollow(target);
    HintCamera().SetLookAt(target);
    co_await HintCameraTimerAction::Show(token);
    // Let go of the prey before the forced load is given up, as the prey may disappear with it. A
    // cancelled token still leads here, since Linger returns early instead of ending the task.
    HintCamera().SetFollow(nullptr);
    HintCamera().SetLookAt(nullptr);
    AddressableSystem::Instance()->NeglectForcedLoader(loader, this);
}

// Does not call the base Show, so neither the camera nor waitTime plays a part, and the hint is
// over as soon as the button is reset.
Task<> PlayerUpgradeHintCameraAction::Show(CancellationToken token) {
    movement->PlayTween();
    co_await Linger(kButtonHintSeconds, token);
    movement->Reset();
}

}  // namespace zarv
