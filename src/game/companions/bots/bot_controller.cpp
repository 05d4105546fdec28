/*
 * Brings one bot to life and keeps its numbers in step with what the player buys. Init waits for
 * the levels, fills the shared BotLocalData, hands it to the agent, the capacity system and the
 * UI, and then starts the state handler, which OnUpdate ticks. Shop and stat events afterwards
 * update the capacity and the swim speed. The catching speed is not stored but worked out whenever
 * it is asked for.
 */
#include "game/companions/bots/bot_controller.h"

#include "game/app/events/bot_shop_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/levels/level_system.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/companions/bots/bot_agent.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/bots/bot_state_handler.h"
#include "game/companions/bots/bot_ui.h"
#include "game/companions/bots/capacity_system.h"
#include "game/economy/stats/stat_manager.h"

namespace zarv {

namespace {

/// The bot's machine starts this long after the bot.
constexpr double kStartDelaySeconds = 0.25;

}  // namespace

BotController::BotController() = default;
BotController::~BotController() = default;

void BotController::Describe(Fields& fields) {
    fields("botType", botType)("botLocalData", botLocalData)("botDropController", botDropController);
}

void BotController::Construct(EnergyCargoCapacity& energy) {
    _energyCargoCapacity = energy;
}

void BotController::OnUpdate() {
    // The handler does not exist until the levels are loaded; from then on it is ticked, even
    // before its own Init.
    if (_botStateHandler) _botStateHandler->Tick();
}

bool BotController::IsRunning() const {
    return _botStateHandler && _botStateHandler->IsInitialized();
}

Task<> BotController::Init(int area) {
    BotLocalData& data = botLocalData;
    // Known at once, so that the keeper counts the bot in its sea before it starts.
    data.botArea = area;
    co_await Until([] { return LevelSystem::IsAllLevelLoaded(); });
    data.agentSpeed = data.botConfig->moveSpeed;
    if (const LevelProp* level = LevelSystem::GetLevelDirectly(area)) data.levelScript = level->level;

    _botStateHandler = std::make_unique<BotStateHandler>(data, *botDropController, _energyCargoCapacity);
    data.capacitySystem = std::make_shared<CapacitySystem>(data);
    data.botTransform = GetTransform();
    data.controller = this;
    data.botType = data.botConfig->botType;
    data.botStateHandler = _botStateHandler.get();

    // The agent's Init takes its speed from agentSpeed, so the stat has to be worked in before
    // that call.
    UpdateSwimSpeed();
    data.botAgent->Init(data);
    data.capacitySystem->Init(data.botConfig->capacity, -1);
    data.botUI->Init(data);
    // Needs the botType and the capacity system set above; it replaces the config's capacity with
    // the bought one when the shop has such a row.
    UpdateData(area);
    ToggleSkin(area);
    // Listening before the pause, so that a purchase made in it reaches the bot too.
    EventManager::BotShop::OnBotShopUpdated.Add(this, &BotController::OnBotShopUpdated);
    EventManager::Upgrade::OnStatUpdated.Add(this, &BotController::OnStatUpdated);

    co_await Delay(kStartDelaySeconds, Clock::Scaled);
    _botStateHandler->Init();
}

const BotShopItemConfig* BotController::GetCapacityConfig(BotType type, int area) {
    return BotManager::GetItem(
        type == BotType::Hunter ? BotShopUpdateType::HunterCapacity : BotShopUpdateType::GathererCapacity, area);
}

const BotShopItemConfig* BotController::GetSpeedConfig(BotType type, int area) {
    return type == BotType::Hunter ? BotManager::GetItem(BotShopUpdateType::HunterSpeed, area) : nullptr;
}

void BotController::UpdateData(int area) {
    BotLocalData& data = botLocalData;
    if (const BotShopItemConfig* capacity = GetCapacityConfig(data.botType, area)) {
        const float value = capacity->GetValue(BotManager::GetBotCapacityLevel(data.botType, area));
        // A level past the shop's table gives infinity, which has no int value; the bot then keeps
        // the capacity it has.
        if (std::isfinite(value)) data.capacitySystem->UpdateMaxCapacity(static_cast<int>(value));
    }
}

float BotController::HunterSpeed() const {
    const int area = botLocalData.botArea;
    const BotShopItemConfig* speed = GetSpeedConfig(BotType::Hunter, area);
    // Without a shop row the config's own catchSpeed holds.
    return speed ? speed->GetValue(BotManager::GetHunterCatchSpeedLevel(area)) : botLocalData.botConfig->catchSpeed;
}

void BotController::UpdateSwimSpeed() {
    const double stat = StatManager::GetStatByName(StatName::BotSwimSpeed).Value();
    // The stat can only speed a bot up: with a moveSpeed of 4, a stat of 1.5 gives 6 and a stat of
    // 0.5 still gives 4. The agent is not told here; it takes the new value at its next
    // ResetSpeed.
    botLocalData.agentSpeed = botLocalData.botConfig->moveSpeed * static_cast<float>(std::max(stat, 1.0));
}

void BotController::ToggleSkin(int area) {
    const Ref<Object>& coralSea = botLocalData.skin_v1;
    const Ref<Object>& deepSea = botLocalData.skin_v2;
    // The other skin is switched off only when this sea's own skin exists, so a bot that lacks it
    // keeps the look it has.
    if (area == 1 && coralSea) {
        coralSea->SetActive(true);
        if (deepSea) deepSea->SetActive(false);
    } else if (area == 2 && deepSea) {
        deepSea->SetActive(true);
        if (coralSea) coralSea->SetActive(false);
    }
}

void BotController::OnBotShopUpdated(BotShopUpdateType, int area) {
    if (area == botLocalData.botArea) UpdateData(area);
}

void BotController::OnStatUpdated(StatName stat) {
    if (stat == StatName::BotSwimSpeed) UpdateSwimSpeed();
}

}  // namespace zarv
