#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/app/popups/global_info.h"
#include "game/framework/r_behaviour.h"
#include "game/player/tentacles/tentacle_type.h"

namespace zarv {

struct TentacleConditionInfo {
    TentacleType tentacleType{};
    Sprite upgradeIcon;
    std::string description;
    float onScreenDuration = 0;

    void Describe(Fields& fields);
};

struct TentacleTypeInfoConfigs {
    std::vector<TentacleConditionInfo> infos;

    void Describe(Fields& fields) { fields("infos", infos); }
    /// The first of that type, or null.
    const TentacleConditionInfo* GetInfo(TentacleType type) const;
};

/// Tells the player which upgrade is missing when the creature meets a target that none of its tentacles can catch.
class TentacleTypeRadius : public RBehaviour {
public:
    static bool HasUpgrade(TentacleType type);

    void Describe(Fields& fields) override { fields("infoConfigs", infoConfigs); }
    void Construct(IGlobalInfoManager& infoManager) { manager = infoManager; }
    void OnTriggerEnter(Collider& other) override;

    /// Does nothing in a scene without the pop-up.
    Task<> Activate(TentacleType type);

private:
    Asset<TentacleTypeInfoConfigs> infoConfigs;
    Ref<IGlobalInfoManager> manager;
    Task<> hint;
};

}  // namespace zarv
