#pragma once

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {

struct QuestEnemyIconData {
    QuestNameLibrary questName{};
    Sprite enemyIcon;

    void Describe(Fields& fields) { fields("questName", questName)("enemyIcon", enemyIcon); }
};

/// The picture of each quest's prey.
struct EnemyIconCollectionSO {
    std::vector<QuestEnemyIconData> questEnemyIconList;

    /// No sprite for a quest that is not listed.
    Sprite GetIcon(QuestNameLibrary quest) const {
        const auto row = std::ranges::find(questEnemyIconList, quest, &QuestEnemyIconData::questName);
        return row == questEnemyIconList.end() ? Sprite() : row->enemyIcon;
    }

    void Describe(Fields& fields) { fields("questEnemyIconList", questEnemyIconList); }
};

}  // namespace zarv
