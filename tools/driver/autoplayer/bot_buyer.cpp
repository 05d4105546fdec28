#include "driver/autoplayer/bot_buyer.h"

#include "driver/autoplayer/autoplayer.h"
#include "game/app/levels/level_system.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/bots/bot_shop_base.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

/// Farther than this is another area's business.
constexpr float kNearby = 60;
constexpr int kCoralSea = 1;
constexpr int kDeepSea = 2;
constexpr float kAtTheCounter = 1.2F;
/// A bot is bought once the wallet holds this many times its price, so that the creature's own upgrades come first.
constexpr double kSpareTimes = 2;
/// Nor before the creature has grown out of the first grounds, which bots would thin while the player learns them.
constexpr int kFirstLevel = 4;

struct Wish {
    BotType type;
    BotShopUpdateType row;
};
constexpr std::array kWishes{Wish{BotType::Hunter, BotShopUpdateType::HunterCount},
                             Wish{BotType::Gatherer, BotShopUpdateType::GathererCount}};

bool IsAffordable(BotShopUpdateType row, int area) {
    std::vector<CurrencyAmount> price = BotManager::GetUpgradeCost(row, area);
    if (price.empty()) return false;
    for (CurrencyAmount& part : price) part.currencyValue *= kSpareTimes;
    return EconomyManager::HasEnoughCurrencies(price);
}

/// The row of this sea's shop that it still wants and can pay for.
const Wish* NextWish(int area) {
    if (ExperienceManager::GetCurrentLevel() < kFirstLevel) return nullptr;
    for (const Wish& wish : kWishes) {
        if (BotManager::GetBotCountLevel(wish.type, area) == 0 && IsAffordable(wish.row, area)) return &wish;
    }
    return nullptr;
}

}  // namespace

Deed BotBuyer::UsePanel() {
    if (!hands.Button("BotShopPanel/Close")) return {};
    const int area = LevelSystem::CurrentLevelNoStatic();
    if (const Wish* wish = NextWish(area)) {
        if (const Deed deed = Press(fmt::format("BotShopPanel/{}/Buy", EnumName(wish->row)))) return deed;
    }
    return Press("BotShopPanel/Close");
}

const BotShopBase* ShopOf(int area) {
    for (const BotShopBase* shop : FindAllInScenes<BotShopBase>()) {
        if (static_cast<int>(shop->area) == area) return shop;
    }
    return nullptr;
}

Deed BotBuyer::Pursue() {
    const int area = LevelSystem::CurrentLevelNoStatic();
    if (!NextWish(area)) return {};
    for (const BotShopBase* shop : FindAllInScenes<BotShopBase>()) {
        if (static_cast<int>(shop->area) != area) continue;
        const Vec3 place = shop->GetTransform().Position();
        if (glm::distance(Vec2(place.x, place.z), Vec2(PlayerController::GetAgentPosition().x,
                                                       PlayerController::GetAgentPosition().z)) > kNearby) {
            continue;
        }
        if (const Deed deed = Press("BotShop/WorldButton/Button")) return deed;
        hands.SwimToward(place, kAtTheCounter);
        return "buying a bot";
    }
    return {};
}

Deed BotShopTrip::Pursue() {
    // Once Rizid is free the story is told, and the bots of both seas are what is left to buy.
    static const Autoplayer::Goal isStoryTold = Autoplayer::QuestCompleted("MainQuest_Rizid");
    const int area = LevelSystem::CurrentLevelNoStatic();
    if (!isStoryTold() || !NextWish(kCoralSea)) {
        isGoingUp = false;
        return {};
    }
    if (area == kDeepSea) {
        const SubmarineElevatorSystem* elevator = FindInScenes<SubmarineElevatorSystem>();
        if (!elevator || elevator->State() != SubmarineState::Down || !elevator->IsReady()) return {};
        isGoingUp = true;
        hands.SwimToward(elevator->DownDockPosition(), 0.5f);
        return "riding up to the Coral Sea's bot shop";
    }
    const BotShopBase* shop = ShopOf(kCoralSea);
    if (area != kCoralSea || !isGoingUp || !shop) return {};
    if (const Deed deed = Press("BotShop/WorldButton/Button")) return deed;
    hands.SwimToward(shop->GetTransform().Position(), kAtTheCounter);
    return "going to the Coral Sea's bot shop";
}

}  // namespace zarv
