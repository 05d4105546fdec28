#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/framework/observed_value.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/bot.h"

namespace zarv {

class BotAgent;
class BotController;
class BotEnemyCatchRadius;
class BotStateHandler;
class BotUI;
class CapacitySystem;
class IEnemy;
class Level;
class SellCapacity;
class SpawnerActivity;

/// What a bot is doing. The values are those saved in analytics and compared in code.
ZARV_ENUM(BotState, None = 0, Idle = 1, MovingToBase = 2, WaitForEnergyState = 3, MovingToObjective = 4, Executing = 5);

/// The tuning of one kind of bot.
struct BotConfigs {
    BotType botType = BotType::Hunter;
    int capacityLevel = 0;
    Sprite sprite;
    float moveSpeed = 4;
    float catchSpeed = 17;
    int catchLevel = 0;
    /// Until the shop's capacity row says otherwise.
    int capacity = 8;

    void Describe(Fields& fields) {
        fields("botType", botType)("capacityLevel", capacityLevel)("sprite", sprite)("moveSpeed", moveSpeed);
        fields("catchSpeed", catchSpeed)("catchLevel", catchLevel)("capacity", capacity);
    }
};

/// Everything a bot's parts share: set partly in the template and partly at the bot's start.
struct BotLocalData {
    /// The root of the bot's sea.
    Ref<Level> levelScript;
    BotType botType = BotType::Hunter;
    BotStateHandler* botStateHandler = nullptr;
    Ref<Transform> botTransform;
    Asset<BotConfigs> botConfig;
    std::shared_ptr<CapacitySystem> capacitySystem;
    /// The shop's sea, 1 or 2.
    int botArea = 1;
    Ref<Object> skin_v1;
    Ref<Object> skin_v2;
    Ref<Transform> target;
    /// Its own swim speed, which the chase raises for a while.
    float agentSpeed = 4;
    Ref<IEnemy> targetController;
    /// The hunting ground a hunter works in.
    Ref<SpawnerActivity> targetSpawnerActivity;
    Ref<BotEnemyCatchRadius> catchRadius;
    /// Setting it changes the bot's state at once.
    ObservedValue<BotState> State{BotState::None};
    BotState currentState = BotState::None;
    bool showComponents = false;
    Ref<BotController> controller;
    Ref<BotUI> botUI;
    Ref<BotAgent> botAgent;
    Ref<SellCapacity> sellCapacity;

    void Describe(Fields& fields);
};

}  // namespace zarv
