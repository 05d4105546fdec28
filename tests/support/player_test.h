#pragma once

#include "driver/open_water.h"
#include "engine/physics/collider.h"
#include "game/player/controller/player_component_handler.h"
#include "game/player/controller/player_controller.h"
#include "game/player/stomach/capacity_manager.h"
#include "support/journey.h"

namespace zarv {

/// Prey that only notes what the tentacles do to it.
class DummyPrey : public Component, public ICatchable {
public:
    bool IsActive() const override { return alive; }
    bool IsCatchable() const override { return catchable; }
    void SetCatchable(bool value) override { catchable = value; }
    Ref<Transform> Point() const override { return GetTransform(); }
    int GetCapacity() const override { return capacity; }
    bool IsSpecialEnemy() const override { return special; }
    TentacleType GetTentacleType() const override { return type; }
    bool CanCatch(CatchType weapon) const override { return HasFlags(weapons, weapon); }
    Ref<IAddressableLoader> AreaLoader() const override { return loader; }

    void Active(TentacleController& tentacle) override {
        holder = tentacle;
        ++timesCaught;
    }
    void Inactive() override {
        holder = nullptr;
        ++timesReleased;
    }

    bool alive = true;
    bool catchable = true;
    bool special = false;
    int capacity = 1;
    TentacleType type = TentacleType::None;
    CatchType weapons = CatchType::Tentacle;
    Ref<IAddressableLoader> loader;

    Ref<TentacleController> holder;
    int timesCaught = 0;
    int timesReleased = 0;
};

/// The shipped game past its tutorial, with the hero in an empty lagoon far from both seas.
class PlayerTest : public Journey {
protected:
    static constexpr Vec3 kLagoon = kOpenWater;

    PlayerTest();

    void StartInLagoon();

    PlayerController& Player() const { return *FindInScenes<PlayerController>(); }
    PlayerComponentHandler& Parts() const { return *Player().componentHandler; }
    TentacleController& Tentacle(int index) const { return *Parts().tentacles->Tentacles().at(index); }
    /// The object of that name below the player's root.
    Object& Part(std::string_view name) const {
        return Player().GetTransform().Root().FindDescendant(name)->GetObject();
    }

    /// Adds whatever bonus gives the stat that value, whatever its configured range.
    void SetStat(StatName name, double value);
    /// Holds the joystick fully over in that direction, y up the screen.
    void Push(Vec2 direction);
    void LetGo();
    /// An object with a trigger, at that offset from the lagoon's middle.
    Object& Trigger(Vec3 offset, float radius = 0.5f);
    DummyPrey& Prey(Vec3 offset);
};

}  // namespace zarv
