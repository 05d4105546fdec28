/*
 * Links the creature to the rest of the game. Construct wires the components and publishes the
 * transforms behind the static getters; after that the class mostly reacts to events. Death and
 * respawn are a pair: OnDead clears isAlive, fails the game and switches the agent's object off,
 * and the next Running state undoes this in OnGameStateChanged. The isAlive flag and the movement
 * multiplier live in localData, which the components read each frame, so writing them here is
 * enough to stop or slow the creature.
 */
#include "game/player/controller/player_controller.h"

#include "engine/core/static.h"
#include "game/app/bridges/player_whereabouts.h"
#include "game/app/events/base_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/effects/text_manager.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/player/controller/player_component_handler.h"
#include "game/player/stat_value.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

constexpr float kLevelUpEffectHeight = 0.1f;

// What the static getters return, so that callers need no reference to the controller.
struct Whereabouts {
    Ref<Transform> transform;
    Ref<Transform> graphic;
    Ref<NavigationAgent> agent;
};

// There is one set for the whole game: a second controller that is constructed replaces the first
// one's entries.
Static<Whereabouts> published;

}  // namespace

void PlayerController::Describe(Fields& fields) {
    fields("componentHandler", componentHandler)("localData", localData)("agent", agent)("graphic", graphic);
}

void PlayerController::Construct(ISteering& steering, IGameStateBroker& broker, CapacityManager& stomach,
                                 RDataBlackMarket& blackMarket) {
    gameStateBroker = broker;
    capacityManager = stomach;
    *PlayerWhereabouts::agent = agent;
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
    // Passes localData itself, not a copy, so what is written to it later reaches the components.
    componentHandler->Initialise(steering, localData, blackMarket);
    // Comes after Initialise, so the creature counts as alive only once its components are wired.
    localData.isAlive = true;
    *published = {agent, graphic, agent->Require<NavigationAgent>()};
    componentHandler->playerHealth->onDead.Add(this, &PlayerController::OnDead);
    componentHandler->playerHealth->onHealthChanged.Add(this, &PlayerController::OnHealthChanged);
}

// The two quest hint handlers and OnChangeMovementMultiplier write the same multiplier, and the
// last one wins. After a change to 0.5, opening a hint sets 0 and closing it sets 1, not 0.5.
void PlayerController::OnEnable() {
    EventManager::Player::OnLevelIncreased.Add(this, &PlayerController::OnLevelIncreased);
    EventManager::Player::OnPlayerGraphicsUpdated.Add(this, &PlayerController::OnPlayerGraphicsUpdated);
    EventManager::Base::OnBaseInteracted.Add(this, &PlayerController::OnBaseInteracted);
    EventManager::Upgrade::OnStatUpdated.Add(this, &PlayerController::OnStatUpdated);
    EventManager::HUD::OnQuestHintViewOpened.Add(this, &PlayerController::ResetMovementMultiplier);
    EventManager::HUD::OnQuestHintViewClosed.Add(this, &PlayerController::SetDefaultMovementMultiplier);
    REventHandler::PlayerActions::OnDamagePlayer.Add(this, &PlayerController::OnDamagePlayer);
    REventHandler::PlayerActions::OnChangePlayerMovementMultiplier.Add(this,
                                                                       &PlayerController::OnChangeMovementMultiplier);
}

// Mirrors OnEnable event by event. An event added there needs its line here too, or it would go on
// calling a disabled controller. The broker and health subscriptions made in Construct are not
// touched.
void PlayerController::OnDisable() {
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
    EventManager::Player::OnPlayerGraphicsUpdated.RemoveAll(this);
    EventManager::Base::OnBaseInteracted.RemoveAll(this);
    EventManager::Upgrade::OnStatUpdated.RemoveAll(this);
    EventManager::HUD::OnQuestHintViewOpened.RemoveAll(this);
    EventManager::HUD::OnQuestHintViewClosed.RemoveAll(this);
    REventHandler::PlayerActions::OnDamagePlayer.RemoveAll(this);
    REventHandler::PlayerActions::OnChangePlayerMovementMultiplier.RemoveAll(this);
}

Ref<Transform> PlayerController::GetPlayerTransform() {
    return published->transform;
}

Ref<Transform> PlayerController::GetPlayerGraphicTransform() {
    return published->graphic;
}

Ref<NavigationAgent> PlayerController::PlayerNavMeshAgent() {
    return published->agent;
}

void PlayerController::OnLevelIncreased() {
    const Vec3 position = agent->Position();
    TextManager::ShowLevelText({"", TextFontSize::Big}, position);
    // Flat drops the agent's height, so the effect starts 0.1 above height zero.
    VFXManager::PlayEffectWithName("LevelUp", Flat(position) + kUp * kLevelUpEffectHeight, agent->Rotation());
}

void PlayerController::OnBaseInteracted() {
    componentHandler->playerHealth->FullHealth();
}

void PlayerController::OnDamagePlayer(float damage, EnemyType enemyType, bool showBar) {
    Health& health = *componentHandler->playerHealth;
    // The hit is applied before the bar is updated, so the bar receives the health that is left.
    // The damage volume reacts to each call, the bar only when showBar is set.
    health.Damage(damage, enemyType);
    componentHandler->damageVolume->Damage();
    if (showBar) componentHandler->playerHealthUI->Damage(health.MaxHealth(), health.CurrentHealth());
}

void PlayerController::OnPlayerGraphicsUpdated() {
    componentHandler->ChangePlayerSkin();
}

void PlayerController::OnStatUpdated(StatName stat) {
    // HP is the one stat pushed into a component here; other stats are ignored by this handler.
    if (stat == StatName::HP) componentHandler->playerHealth->SetHealth(static_cast<float>(StatValue(stat)));
}

void PlayerController::OnGameStateChanged(GameState state) {
    // Other states, including the failure that OnDead itself causes, change nothing here.
    if (state != GameState::Running) return;
    localData.isAlive = true;
    componentHandler->playerHealth->Respawn();
    agent->GetObject().SetActive(true);
    // Snap copies the agent's position at this moment, so the agent has to be in place before it
    // is called.
    componentHandler->agentFollower->Snap();
}

void PlayerController::OnHealthChanged() {
    const Health& health = *componentHandler->playerHealth;
    REventHandler::PlayerActions::OnPlayerHealthChanged.Invoke(health.CurrentHealth(), health.MaxHealth());
}

void PlayerController::OnDead() {
    // Cleared before anything else, so whatever reacts to the calls below already finds the
    // creature dead.
    localData.isAlive = false;
    gameStateBroker->SetGameFail();
    capacityManager->RemoveAllItems();
    // Switches off the agent's object, not this controller, which must still hear the Running
    // state to bring the creature back.
    agent->GetObject().SetActive(false);
    EventManager::Player::OnPlayerDead.Invoke();
    VFXManager::PlayEffectWithName("Bloodshed", agent->Position(), kNoRotation);
}

}  // namespace zarv
