#pragma once

#include "game/app/streaming/addressable_roles.h"
#include "game/companions/bots/bot_local_data.h"
#include "game/companions/bots/bot_shop_configs.h"
#include "game/enemies/core/hunter_bot.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

class BotDropController;
class EnergyCargoCapacity;
struct BotShopItemConfig;

/// A helper bot of one sea: a hunter that catches prey on the hunting grounds of its sea, or a gatherer that takes
/// over the player's catch; either swims it home and unloads. It lives until the scene ends.
class BotController : public RBehaviour, public IHunterBot, public IAddressableActivator {
public:
    BotController();
    ~BotController() override;

    void Describe(Fields& fields) override;
    void Construct(EnergyCargoCapacity& energy);
    void OnUpdate() override;

    /// Starts the bot in that sea once every level is loaded; its machine runs a quarter second later.
    Task<> Init(int area);

    int GetBotArea() const { return botLocalData.botArea; }
    /// The catching speed of this sea's hunters at their bought level.
    float HunterSpeed() const override;

    void UpdateData(int area);
    void UpdateSwimSpeed();
    void ToggleSkin(int area);
    static const BotShopItemConfig* GetCapacityConfig(BotType type, int area);
    static const BotShopItemConfig* GetSpeedConfig(BotType type, int area);

    BotLocalData& LocalData() { return botLocalData; }
    bool IsRunning() const;

private:
    void OnBotShopUpdated(BotShopUpdateType type, int area);
    void OnStatUpdated(StatName stat);

    BotType botType = BotType::Hunter;
    BotLocalData botLocalData;
    Ref<BotDropController> botDropController;
    std::unique_ptr<class BotStateHandler> _botStateHandler;
    Ref<EnergyCargoCapacity> _energyCargoCapacity;
};

}  // namespace zarv
