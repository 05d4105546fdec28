/*
 * Works out which givers, catch quests and control panel the player can deal with in the current
 * sea. The giver queries differ only in the range of level indices and the predicate that they
 * pass to Select, which walks the sea's QuestManCollection. LevelIndex turns the player's level
 * into an index into that collection. Nothing is cached between calls, and Select reads the
 * current level without a check, so one must exist by then.
 */
#include "game/progression/indicators/quest_indicator_extensions.h"

#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

namespace {

constexpr int kDeepSea = 2;
/// Counted from 0.
constexpr int kFirstDeepSeaLevel = 6;

bool IsOnOffer(const QuestManBasic& giver) {
    return giver.LocalData().State.Value() == QuestState::Null && giver.HasCondition();
}

bool AwaitsClaim(const QuestManBasic& giver) {
    return giver.LocalData().State.Value() == QuestState::NeedCollected;
}

// Demands HasCondition() of a finished quest too, which AwaitsClaim alone does not.
bool WantsVisit(const QuestManBasic& giver) {
    return IsOnOffer(giver) || (AwaitsClaim(giver) && giver.HasCondition());
}

}  // namespace

bool IsCatchQuest(QuestNameLibrary name) {
    return name == QuestNameLibrary::CatchTheSubMarine || name == QuestNameLibrary::CatchTheOrca;
}

QuestIndicatorExtensions::Givers QuestIndicatorExtensions::GetAllQuests_NoStart_NoCondition() const {
    return Select(LevelIndex(), LevelIndex(), IsOnOffer);
}

QuestIndicatorExtensions::Givers QuestIndicatorExtensions::GetAllQuests_NeedCollected() const {
    return Select(LevelIndex(), LevelIndex(), AwaitsClaim);
}

QuestIndicatorExtensions::Givers QuestIndicatorExtensions::GetAllQuests_NotStarted_NeedCollected_BelowCurrentLevel()
    const {
    // At index 3 this covers 0 to 2; at index 0 the range ends at -1 and the result is empty.
    return Select(0, LevelIndex() - 1, WantsVisit);
}

std::vector<std::shared_ptr<QuestDetails>> QuestIndicatorExtensions::GetAllQuests_Ongoing() const {
    QuestManager::Quests quests = QuestManager::GetQuests();
    std::erase_if(quests, [](const std::shared_ptr<QuestDetails>& quest) { return !IsCatchQuest(quest->name); });
    return quests;
}

IControlPanelSite* QuestIndicatorExtensions::GetCurrentControlPanel() const {
    if (levelSystem->CurrentLevelNo() == kDeepSea) return nullptr;
    const auto* panels = levelSystem->GetCurrentLevel()->level->FindInChildren<ControlPanelCollection>();
    const ControlPanelLevel* next = panels ? panels->GetCollection() : nullptr;
    if (!next || ExperienceManager::GetCurrentLevel() < next->level) return nullptr;
    // A current quest with a name other than Null means that the panel is already running one.
    return next->controller->CurrentQuest()->name == QuestNameLibrary::Null ? next->controller.Get() : nullptr;
}

int QuestIndicatorExtensions::LevelIndex() const {
    const int level = ExperienceManager::GetCurrentLevel();
    // In the Deep Sea level 8 gives 8 - 6 = 2, while level 4 would give -2 and is raised to 0.
    return levelSystem->CurrentLevelNo() == kDeepSea ? std::max(level - kFirstDeepSeaLevel, 0) : level;
}

QuestIndicatorExtensions::Givers QuestIndicatorExtensions::Select(int firstIndex, int lastIndex,
                                                                  bool (*wanted)(const QuestManBasic&)) const {
    Givers givers;
    const auto* levels = levelSystem->GetCurrentLevel()->level->FindInChildren<QuestManCollection>();
    for (int index = firstIndex; levels && index <= lastIndex; ++index) {
        const QuestLevelCollection* level = levels->GetCollection(index);
        // The first index without a collection ends the walk, so higher ones are not looked at.
        if (!level) break;
        for (const Ref<QuestManBasic>& giver : level->questMen) {
            if (giver && wanted(*giver)) givers.push_back(giver.Get());
        }
    }
    return givers;
}

}  // namespace zarv
