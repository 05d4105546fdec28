#pragma once

#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/site_roles.h"

// What the `QuestIndicatorController` may point at in one sea. Each sits anywhere at or below that sea's `Level`.
namespace zarv {

struct QuestLevelCollection {
    std::vector<Ref<QuestManBasic>> questMen;

    void Describe(Fields& fields) { fields("questMen", questMen); }
};

/// The sea's quest givers, by the player's level within that sea.
class QuestManCollection : public Component {
public:
    void Describe(Fields& fields) override { fields("collection", collection); }

    /// Null beyond the last level.
    const QuestLevelCollection* GetCollection(int levelIndex) const {
        return levelIndex < std::ssize(collection) ? &collection[levelIndex] : nullptr;
    }

private:
    std::vector<QuestLevelCollection> collection;
};

struct ControlPanelLevel {
    /// The player's level, counted from 0, from which the panel is pointed at.
    int level = 0;
    Ref<IControlPanelSite> controller;

    void Describe(Fields& fields) { fields("level", level)("controller", controller); }
};

/// The rocket's panels, in the order of their repair.
class ControlPanelCollection : public Component {
public:
    void Describe(Fields& fields) override { fields("collection", collection); }

    /// The first that is not completed, or null.
    const ControlPanelLevel* GetCollection() const {
        for (const ControlPanelLevel& entry : collection) {
            if (!entry.controller->DidCompleted()) return &entry;
        }
        return nullptr;
    }

private:
    std::vector<ControlPanelLevel> collection;
};

}  // namespace zarv
