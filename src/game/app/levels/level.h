#pragma once

#include <vector>

#include "game/app/levels/base_manager.h"
#include "game/app/streaming/addressable_roles.h"

namespace zarv {

/// The root of a level scene. What a feature keeps for each level, such as its quest givers, is a component of that
/// feature's own beside this one.
class Level : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    /// Numbers the spawners in hierarchy order, from a thousand times the level's number.
    void SetSpawnerStaticID();

    int levelNo = 1;
    Ref<BaseManager> baseManager;
    Ref<Transform> playerTutorialStartPosition;
    Ref<Transform> playerStartPosition;
    Ref<Transform> tutorialSpawner;
    Ref<Transform> firstQuestManTransform;
    std::vector<Ref<IAddressableSpawnable>> spawnerActivities;
};

}  // namespace zarv
