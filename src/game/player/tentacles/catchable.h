#pragma once

#include "engine/scene/transform.h"
#include "game/app/streaming/addressable_roles.h"
#include "game/player/tentacles/tentacle_type.h"

namespace zarv {

class TentacleController;

/// Whatever a tentacle can hunt. It is a component on, or above, a collider on one of the tentacles' detect layers.
/// The target decides how a catch ends, and says so through the tentacle's feedback operations.
class ICatchable {
public:
    virtual ~ICatchable() = default;

    /// Alive in the world. A tentacle lets go of a target that is not.
    virtual bool IsActive() const = 0;
    /// May be picked as a new target.
    virtual bool IsCatchable() const = 0;
    virtual void SetCatchable(bool catchable) = 0;
    /// What the tentacle reaches for, and measures its distances to.
    virtual Ref<Transform> Point() const = 0;
    /// The room that it takes in the stomach.
    virtual int GetCapacity() const = 0;
    /// Special targets are hunted only while no ordinary one is in reach.
    virtual bool IsSpecialEnemy() const = 0;
    virtual TentacleType GetTentacleType() const = 0;
    virtual bool CanCatch(CatchType weapon) const = 0;

    /// A tentacle has taken hold.
    virtual void Active(TentacleController& tentacle) = 0;
    /// The tentacle has given it up, whether or not it had taken hold.
    virtual void Inactive() = 0;

    /// The loader of the area that it belongs to, which stays loaded while it is hunted; empty without a spawner.
    virtual Ref<IAddressableLoader> AreaLoader() const = 0;
};

}  // namespace zarv
