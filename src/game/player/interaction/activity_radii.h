#pragma once

#include "engine/physics/collider.h"
#include "game/framework/r_behaviour.h"
#include "game/player/interaction/quest_man.h"

namespace zarv {

// The trigger volumes through which the creature meets the world. Each acts on what it finds on the very object of
// the collider that it touches.

/// The tag of a base's trigger.
inline constexpr std::string_view kBaseTag = "Base";

/// Announces the arrival at a base, which heals the creature.
class PlayerBaseInteraction : public RBehaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Hands a site what it collects, and opens its display for as long as the creature stays.
class QuestActivityRadius : public RBehaviour {
public:
    /// Whenever anything is deposited, all of that currency leaves the wallet, the surplus too.
    static void HandleCurrency(IQuestMan& taker);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class NotificationActivityRadius : public RBehaviour {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Lets other triggers recognise the creature's widest volume.
class EnemyActivationRadius : public RBehaviour {};

}  // namespace zarv
