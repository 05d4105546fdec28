/*
 * Answers the shop's questions about levels, values and costs, and turns saved counts into bots.
 * The static questions join two sources that Construct sets, the saved levels and the shop tables,
 * so Construct has to run before them. Init gathers the shops of the levels and makes the saved
 * bots; after that a purchase of a count adds at most one. A count level is used directly as the
 * number of bots.
 */
#include "game/companions/bots/bot_manager.h"

#include <limits>

#include "engine/core/random.h"
#include "game/app/events/bot_shop_events.h"
#include "game/app/levels/level_system.h"
#include "game/companions/bots/bot_controller.h"
#include "game/companions/bots/bot_shop_base.h"

namespace zarv {

namespace {

/// A value past the table is +infinity, which reads as the smallest integer.
int Whole(float value) {
    // Neither infinity nor NaN can be converted to an int, so they are sorted out first; 7.9
    // becomes 7.
    if (std::isinf(value) || std::isnan(value)) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

void BotManager::Describe(Fields& fields) {
    fields("localData", localData)("botShopContainer", botShopContainer);
}

void BotManager::Construct(RDataBots& data) {
    *_botsData = data;
    *container = botShopContainer;
    // A count event that arrives before Init has gathered the shops finds no shop and makes
    // nothing; Init reads the saved count afterwards and makes the bots from that.
    EventManager::BotShop::OnBotShopUpdated.Add(this, &BotManager::OnBotShopUpdated);
    Run(Init());
}

int BotManager::GetLevel(BotShopUpdateType type, int area) {
    switch (type) {
        case BotShopUpdateType::HunterCount: return GetBotCountLevel(BotType::Hunter, area);
        case BotShopUpdateType::HunterCapacity: return GetBotCapacityLevel(BotType::Hunter, area);
        case BotShopUpdateType::HunterSpeed: return GetHunterCatchSpeedLevel(area);
        case BotShopUpdateType::GathererCount: return GetBotCountLevel(BotType::Gatherer, area);
        case BotShopUpdateType::GathererCapacity: return GetBotCapacityLevel(BotType::Gatherer, area);
    }
    return 0;
}

void BotManager::IncreaseLevel(BotShopUpdateType type, int area) {
    switch (type) {
        case BotShopUpdateType::HunterCount: return IncreaseBotCountLevel(BotType::Hunter, area);
        case BotShopUpdateType::HunterCapacity: return IncreaseBotCapacityLevel(BotType::Hunter, area);
        case BotShopUpdateType::HunterSpeed: return IncreaseHunterCatchSpeedLevel(area);
        case BotShopUpdateType::GathererCount: return IncreaseBotCountLevel(BotType::Gatherer, area);
        case BotShopUpdateType::GathererCapacity: return IncreaseBotCapacityLevel(BotType::Gatherer, area);
    }
}

const BotShopItemConfig* BotManager::GetItem(BotShopUpdateType type, int area) {
    // The result is null when there is no shop table, none for the sea or no such row, so callers
    // have to test it.
    const Asset<BotShopContainer>& shops = *container;
    if (!shops) return nullptr;
    const BotShopConfigs* configs = shops->GetConfig(area);
    return configs ? configs->GetConfig(type) : nullptr;
}

bool BotManager::IsMaxLevel(BotShopUpdateType type, int area) {
    const BotShopItemConfig* item = GetItem(type, area);
    // A row that does not exist counts as fully bought.
    return !item || item->IsMaxLevel(GetLevel(type, area));
}

float BotManager::ValueAt(BotShopUpdateType type, int area, int level) {
    const BotShopItemConfig* item = GetItem(type, area);
    // A missing row answers like a level past the end of the table, so callers have one case to
    // test.
    return item ? item->GetValue(level) : std::numeric_limits<float>::infinity();
}

std::pair<float, float> BotManager::GetCurrentAndNextValue(BotShopUpdateType type, int area) {
    const int level = GetLevel(type, area);
    return {ValueAt(type, area, level), ValueAt(type, area, level + 1)};
}

std::pair<int, int> BotManager::GetCurrentAndMaxValue(BotShopUpdateType type, int area) {
    const BotShopItemConfig* item = GetItem(type, area);
    // Levels count from 0, so an update count of 5 makes 4 the last level. Without a row both
    // numbers come out as the smallest integer.
    const int lastRow = item ? item->GetUpdateCount() - 1 : 0;
    return {Whole(ValueAt(type, area, GetLevel(type, area))), Whole(ValueAt(type, area, lastRow))};
}

std::vector<CurrencyAmount> BotManager::GetUpgradeCost(BotShopUpdateType type, int area) {
    const BotShopItemConfig* item = GetItem(type, area);
    return item ? item->GetCurrencies(GetLevel(type, area)) : std::vector<CurrencyAmount>{};
}

float BotManager::GetFirstValue(BotShopUpdateType type, int area) {
    return ValueAt(type, area, 0);
}

const std::vector<Ref<BotController>>& BotManager::Hunters(int area) const {
    static const std::vector<Ref<BotController>> none;
    if (area == kCoralSeaArea) return _huntersCoralSea;
    if (area == kDeepSeaArea) return _huntersDeepSea;
    return none;
}

std::vector<Ref<BotController>>* BotManager::HuntersOf(int area) {
    if (area == kCoralSeaArea) return &_huntersCoralSea;
    if (area == kDeepSeaArea) return &_huntersDeepSea;
    // Null means that the sea keeps no hunters; callers must test for it before they use the list.
    return nullptr;
}

int BotManager::GatherersOf(int area) const {
    // Gatherers of all seas share one list, so they are told apart by botArea, which
    // BotController::Init sets before its first wait.
    return static_cast<int>(std::ranges::count_if(
        _gatherers, [area](const Ref<BotController>& bot) { return bot && bot->GetBotArea() == area; }));
}

Task<> BotManager::Init() {
    co_await WaitForSystemUpAndRunning();
    _botShopBases.clear();
    for (const LevelProp& level : LevelSystem::Levels()) {
        if (!level.levelGo) continue;
        for (BotShopBase* shop : level.levelGo->FindAllInChildren<BotShopBase>(Search::IncludeInactive)) {
            _botShopBases.emplace_back(shop);
        }
    }
    const int levels = static_cast<int>(LevelSystem::Levels().size());
    for (int area = 1; area <= levels; ++area) {
        // There is one draw per sea, so all its saved bots come out of the same shop. A sea
        // without a shop gets none.
        BotShopBase* shop = PickShop(ShopsOf(area));
        if (!shop) continue;
        // A sea without a hunter list gets gatherers only, since CreateBots would have no list to
        // put hunters in.
        if (HuntersOf(area)) CreateBots(*shop, BotType::Hunter, GetBotCountLevel(BotType::Hunter, area), area);
        CreateBots(*shop, BotType::Gatherer, GetBotCountLevel(BotType::Gatherer, area), area);
    }
}

void BotManager::OnBotShopUpdated(BotShopUpdateType type, int area) {
    // Bots take up a new capacity themselves and read the catching speed on demand, so only the
    // counts matter here.
    if (type != BotShopUpdateType::HunterCount && type != BotShopUpdateType::GathererCount) return;
    BotShopBase* shop = PickShop(ShopsOf(area));
    if (!shop) return;
    if (type == BotShopUpdateType::GathererCount) {
        // Only this sea's gatherers answer to its count.
        if (GatherersOf(area) < GetBotCountLevel(BotType::Gatherer, area))
            CreateBots(*shop, BotType::Gatherer, 1, area);
        return;
    }
    const std::vector<Ref<BotController>>* hunters = HuntersOf(area);
    // With a bought count of 3 and 2 hunters present one is made; with 3 present none is, so a
    // repeated event adds nothing.
    if (hunters && std::ssize(*hunters) < GetBotCountLevel(BotType::Hunter, area)) {
        CreateBots(*shop, BotType::Hunter, 1, area);
    }
}

std::vector<BotShopBase*> BotManager::ShopsOf(int area) const {
    std::vector<BotShopBase*> shops;
    for (const Ref<BotShopBase>& shop : _botShopBases) {
        if (shop && static_cast<int>(shop->area) == area) shops.push_back(shop.Get());
    }
    return shops;
}

BotShopBase* BotManager::PickShop(const std::vector<BotShopBase*>& shops) {
    if (shops.empty()) return nullptr;
    return shops[Random::Range(0, static_cast<int>(shops.size()))];
}

void BotManager::CreateBots(BotShopBase& shop, BotType type, int count, int area) {
    const Template& source = type == BotType::Hunter ? localData.hunterTemplate : localData.gathererTemplate;
    // For hunters the sea must have a list, which the callers check beforehand.
    std::vector<Ref<BotController>>& bots = type == BotType::Hunter ? *HuntersOf(area) : _gatherers;
    for (int made = 0; made < count; ++made) bots.emplace_back(&shop.CreateBot(source));
}

}  // namespace zarv
