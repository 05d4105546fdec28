#pragma once

#include "game/mainquest/quests/quest_area.h"

namespace zarv {

/// Finds quest areas for the hints. It knows none until the levels are loaded. A search gives the first match, or null.
class QuestAreaCollection : public RBehaviour {
public:
    void Construct() { Run(Init()); }

    void ShowQuestAreaByEnemyType(EnemyType type) const;
    QuestArea* GetQuestAreaByQuestName(QuestNameLibrary name) const;
    QuestArea* GetQuestAreaByEnemyName(EnemyType type) const;

private:
    Task<> Init();

    std::vector<Ref<QuestArea>> questAreas;
};

}  // namespace zarv
