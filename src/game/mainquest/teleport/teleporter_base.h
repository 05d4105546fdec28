#pragma once

#include "game/framework/r_behaviour.h"
#include "game/vocabulary/teleporter_state.h"

namespace zarv {

class TeleporterBase;

/// Something that a teleporter can carry.
class TeleportableBase : public RBehaviour {
public:
    Task<> Teleport(Ref<TeleporterBase> source, Ref<TeleporterBase> target) { return OnTeleport(source, target); }

protected:
    virtual Task<> OnTeleport(Ref<TeleporterBase> source, Ref<TeleporterBase> target) = 0;
};

/// One end of a pair. A building takes no new traveller while one sets off from it, nor for a while after it was
/// last either end of a teleport, which also keeps the traveller from bouncing straight back.
class TeleporterBase : public RBehaviour {
public:
    static constexpr double kCooldownSeconds = 5;

    void Describe(Fields& fields) override;

    /// False when it is busy, resting or unpaired; otherwise the teleport sets off.
    bool RequestTeleportation(Ref<TeleportableBase> traveller);
    Task<> Teleport(Ref<TeleportableBase> traveller);

    Vec3 TeleportPoint() const { return teleportPoint->Position(); }
    Vec3 EnterencePoint() const { return enterencePoint->Position(); }
    /// The heading of a traveller who comes out.
    Quat EnterenceDirection() const { return enterencePoint->Rotation(); }
    TeleporterState State() const { return state; }

    virtual Task<> OnComingFromTeleport(Ref<TeleportableBase> traveller) = 0;
    virtual Task<> OnGoingToTeleport(Ref<TeleportableBase> traveller) = 0;

private:
    TeleporterState state = TeleporterState::Available;
    /// Game time; far enough back that a fresh building is ready.
    double lastUseTime = -kCooldownSeconds;
    Ref<TeleporterBase> target;
    Ref<Transform> teleportPoint;
    Ref<Transform> enterencePoint;
};

/// The water in a building's doorway.
class TeleporterTriggerBase : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("teleporter", teleporter); }
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<TeleporterBase> teleporter;
};

}  // namespace zarv
