#pragma once

#include "game/app/levels/level_system.h"
#include "game/progression/indicators/quest_collections.h"

namespace zarv {

/// The quests whose prey is one special creature.
bool IsCatchQuest(QuestNameLibrary name);

/// Finds what the player can act on now, in the current sea.
class QuestIndicatorExtensions : public Tracked {
public:
    using Givers = std::vector<QuestManBasic*>;

    explicit QuestIndicatorExtensions(ILevelSystem& levels) : levelSystem(levels) {}

    /// Of the player's level, those whose quest can be taken.
    Givers GetAllQuests_NoStart_NoCondition() const;
    /// Of the player's level, those whose quest can be handed in.
    Givers GetAllQuests_NeedCollected() const;
    Givers GetAllQuests_NotStarted_NeedCollected_BelowCurrentLevel() const;
    /// The active catch quests.
    std::vector<std::shared_ptr<QuestDetails>> GetAllQuests_Ongoing() const;
    /// The panel whose turn it is, while it runs no quest; otherwise null.
    IControlPanelSite* GetCurrentControlPanel() const;

private:
    int LevelIndex() const;
    Givers Select(int firstIndex, int lastIndex, bool (*wanted)(const QuestManBasic&)) const;

    Ref<ILevelSystem> levelSystem;
};

}  // namespace zarv
