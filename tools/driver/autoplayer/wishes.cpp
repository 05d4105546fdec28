/*
 * Gathers everything that could be bought or collected next into one flat list, without choosing
 * among it. ListWishes empties the list and lets one helper per kind of seller append to it, each
 * wish carrying its counter, button, costs and reluctance. Cards, market items and farm steps are
 * listed whatever the wallet holds, so whoever reads the list must still compare the costs with
 * the wallet.
 */
#include "driver/autoplayer/wishes.h"

#include "driver/autoplayer/hunter.h"
#include "game/buildings/farm/farm_controller.h"
#include "game/buildings/farm/farm_ui_upgrade_helper.h"
#include "game/buildings/gates/gate_controller.h"
#include "game/buildings/market/black_market_building.h"
#include "game/buildings/price_offer.h"
#include "game/economy/upgrades/upgrade_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/hud/views/ui_upgrade.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

/// A market item gives less than a card of the same price.
constexpr double kMarketReluctance = 1.8;
constexpr double kFarmReluctance = 2;
constexpr double kOfferReluctance = 0.6;
constexpr double kEagerness = 0.4;
/// A farm is emptied in passing, once it is this full.
constexpr float kRipeFullness = 0.4f;
constexpr float kPassingDistance = 19;
/// A gate's offer is taken from this far in front of it.
constexpr float kBeforeAGate = 2.5f;

// A card counts as locked while the object that is its parent is switched off. A type that has no
// card in the list counts as unlocked.
bool IsLocked(UpgradeType type, const std::vector<UIUpgrade*>& cards) {
    return std::ranges::any_of(cards, [type](const UIUpgrade* card) {
        return card->Kind() == type && !card->GetTransform().Parent()->GetObject().ActiveSelf();
    });
}

void AddCards(std::vector<Wish>& wishes) {
    // Inactive cards must be found too, since a type whose card is missing here would pass as
    // unlocked.
    const std::vector<UIUpgrade*> cards = FindAllInScenes<UIUpgrade>(Search::IncludeInactive);
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        if (UpgradeManager::HasMaxLevel(type) || IsLocked(type, cards)) continue;
        wishes.push_back({{std::nullopt, "OpenUpgrades", "Upgrades"},
                          fmt::format("{}/Buy", type),
                          UpgradeManager::GetCurrentSettings(type).currencies});
    }
}

void AddMarket(const BlackMarketController& stall, std::vector<Wish>& wishes) {
    const BMarketUpgradeCore& market = *stall.FindInChildren<BMarketUpgradeCore>();
    const Counter counter{stall.GetTransform().Position(), "BlackMarket/WorldButton/Button", "MarketPanel"};
    for (const BMarketUpgradeData& item : market.Configuration().Items()) {
        const int level = market.GetUpgradeItemLevel(item.UpgradeType());
        // The top level of an item depends on the market's own level, so an item that is left out
        // here can come back after the market levels up.
        if (item.IsUpgradeLocked(market.Level()) || level >= item.GetUpgradeMaxLevel(market.Level())) continue;
        wishes.push_back({counter, fmt::format("{}/Buy", item.UpgradeType()),
                          item.TryGetUpgradeData(market.Level(), level)->currencies, kMarketReluctance});
    }
    if (market.Progress() >= 1 && !market.IsPanelLevelMaxed())
        wishes.push_back({counter, "LevelUp", market.GetPanelLevelUpData(market.Level())->AmountsForLevelUps()});
}

// True while the wallet's farm level is below what at least one such quest needs; with no quest of
// that type it is false.
bool IsAHigherFarmAskedFor() {
    return std::ranges::any_of(QuestManager::GetQuestByType(CurrencyType::mq_farmLevel), [](const auto& quest) {
        return EconomyManager::GetCurrencyAmount(CurrencyType::mq_farmLevel) < quest->need->amount;
    });
}

void AddFarm(FarmController& site, std::vector<Wish>& wishes) {
    const FarmLocalData& farm = site.GetFarmData();
    const Counter counter{site.GetTransform().Position(), "Farm/WorldButton/Button", "FarmPanel"};
    // With a quest waiting for the farm its steps weigh 0.4 instead of 2, a fifth of the usual.
    const double reluctance = IsAHigherFarmAskedFor() ? kEagerness : kFarmReluctance;

    const bool isPassing = FlatDistance(PlayerController::GetAgentPosition(), *counter.place) < kPassingDistance;
    // Collecting costs nothing, so the wish has an empty price list; distance and fullness keep it
    // from drawing the creature across the map.
    if (isPassing && farm.Fullness() >= kRipeFullness) wishes.push_back({counter, "Collect", {}});

    // Stays true only if both helpers are at their highest level, because the farm's own level-up
    // is listed only then.
    bool isGrown = true;
    for (const Ref<FarmUIUpgradeHelper>& upgrade : {farm.incomeHelper, farm.capacityHelper}) {
        if (upgrade->HasMaxLevel()) continue;
        isGrown = false;
        wishes.push_back({counter, fmt::format("{}/Buy", upgrade->Get().type), upgrade->GetCurrentSettings().currencies,
                          reluctance});
    }
    const std::vector<CurrencyAmount>& levelPrices = farm.configs->levelUpSettings.AmountsForLevelUps;
    // The current level is the index of the next price. With three prices, level 2 takes the last
    // one and level 3 adds no wish.
    if (isGrown && farm.details.level < std::ssize(levelPrices))
        wishes.push_back({counter, "LevelUp", {levelPrices[farm.details.level]}, reluctance});
}

/// From the side on which the creature can get at it.
void AddOffer(const Component& seller, CurrencyAmount price, std::vector<Wish>& wishes) {
    const Transform& site = seller.GetTransform();
    const Vec3 step = seller.Find<GateController>() ? site.Forward() * kBeforeAGate : Vec3(0);
    // Tries the front first, then the back, and lists the offer once, for the first place that can
    // be reached. If neither can, the offer is dropped. For a seller without a gate both places
    // are the seller's own position.
    for (const Vec3& place : {site.Position() + step, site.Position() - step}) {
        if (!Hunter::CanSwimTo(place)) continue;
        wishes.push_back({{.place = place}, seller.GetObject().Name() + "/Offer/Buy", {price}, kOfferReluctance});
        return;
    }
}

}  // namespace

void ListWishes(std::vector<Wish>& wishes) {
    wishes.clear();
    AddCards(wishes);
    for (const BlackMarketController* stall : FindAllInScenes<BlackMarketController>()) AddMarket(*stall, wishes);
    if (EconomyManager::HasCurrency(CurrencyType::mq_farmLevel)) {
        for (FarmController* farm : FindAllInScenes<FarmController>()) AddFarm(*farm, wishes);
    }
    for (const PriceOffer* offer : FindAllInScenes<PriceOffer>()) {
        if (!offer->IsBought() && offer->CanBuy()) AddOffer(*offer, offer->Price(), wishes);
    }
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        if (area->spawnerType != SpawnerType::Unit || area->GetDataModel().Unlocked) continue;
        // Unlike the cards, a closed area is listed only once the wallet can pay for it.
        if (EconomyManager::HasEnoughCurrencies({area->costAmount})) AddOffer(*area, area->costAmount, wishes);
    }
}

}  // namespace zarv
