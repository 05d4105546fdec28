#pragma once

#include "engine/core/static.h"
#include "game/companions/bots/bot_shop_configs.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_bots.h"

namespace zarv {

class BotController;
class BotShopBase;

/// The templates of the two kinds of bot.
struct BotSystemLocalData {
    bool showTemplates = false;
    Template hunterTemplate;
    Template gathererTemplate;

    void Describe(Fields& fields) {
        fields("showTemplates", showTemplates)("hunterTemplate", hunterTemplate)("gathererTemplate", gathererTemplate);
    }
};

/// Keeps the bots that the player has bought: answers what each shop row is worth and costs at its saved level, makes
/// the saved bots at the shops when the game starts, and one more whenever a count is bought. Bots are never removed.
class BotManager : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataBots& data);

    static int GetBotCountLevel(BotType type, int area) { return Data().GetBotCountLevel(type, area); }
    static int GetBotCapacityLevel(BotType type, int area) { return Data().GetBotCapacityLevel(type, area); }
    static int GetHunterCatchSpeedLevel(int area) { return Data().GetHunterCatchSpeedLevel(area); }
    static void IncreaseBotCountLevel(BotType type, int area) { Data().IncreaseBotCountLevel(type, area); }
    static void IncreaseBotCapacityLevel(BotType type, int area) { Data().IncreaseBotCapacityLevel(type, area); }
    static void IncreaseHunterCatchSpeedLevel(int area) { Data().IncreaseHunterCatchSpeedLevel(area); }

    /// The saved level that a row reads, and raising it by one.
    static int GetLevel(BotShopUpdateType type, int area);
    static void IncreaseLevel(BotShopUpdateType type, int area);

    /// The shop row of that kind in that sea, or null.
    static const BotShopItemConfig* GetItem(BotShopUpdateType type, int area);
    static bool IsMaxLevel(BotShopUpdateType type, int area);
    static std::pair<float, float> GetCurrentAndNextValue(BotShopUpdateType type, int area);
    /// Truncated to whole numbers; beyond the table that is the smallest integer.
    static std::pair<int, int> GetCurrentAndMaxValue(BotShopUpdateType type, int area);
    static std::vector<CurrencyAmount> GetUpgradeCost(BotShopUpdateType type, int area);
    static float GetFirstValue(BotShopUpdateType type, int area);

    const std::vector<Ref<BotController>>& Hunters(int area) const;
    const std::vector<Ref<BotController>>& Gatherers() const { return _gatherers; }

private:
    static RDataBots& Data() { return **_botsData; }
    static float ValueAt(BotShopUpdateType type, int area, int level);

    Task<> Init();
    void OnBotShopUpdated(BotShopUpdateType type, int area);
    std::vector<BotShopBase*> ShopsOf(int area) const;
    static BotShopBase* PickShop(const std::vector<BotShopBase*>& shops);
    std::vector<Ref<BotController>>* HuntersOf(int area);
    int GatherersOf(int area) const;
    void CreateBots(BotShopBase& shop, BotType type, int count, int area);

    static inline Static<Ref<RDataBots>> _botsData;
    static inline Static<Asset<BotShopContainer>> container;

    BotSystemLocalData localData;
    Asset<BotShopContainer> botShopContainer;
    std::vector<Ref<BotShopBase>> _botShopBases;
    std::vector<Ref<BotController>> _huntersCoralSea;
    std::vector<Ref<BotController>> _huntersDeepSea;
    /// Of every sea together.
    std::vector<Ref<BotController>> _gatherers;
};

}  // namespace zarv
