#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/controller/player_local_data.h"

namespace zarv {

/// Lets the visible body glide after the navigation agent.
class PlayerAgentFollower : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("target", target)("follower", follower); }

    void Initialise(PlayerLocalData& data) { localData = data; }
    void FollowPosition();
    void FollowRotation();
    Vec3 TargetFollowUpdatePosition() const;
    /// Puts the body on the agent at once, so that it does not fly across the sea after a respawn.
    void Snap() { follower->SetPosition(TargetFollowUpdatePosition()); }

private:
    Ref<Transform> target;
    Ref<Transform> follower;
    Ref<PlayerLocalData> localData;
};

}  // namespace zarv
