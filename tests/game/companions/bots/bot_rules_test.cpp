/*
 * Checks two plain rules for bots without starting the engine: the highest prey level a hunter
 * takes, and how a shop item answers for rows inside and outside its list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/companions/bots/bot_shop_configs.h"
#include "game/companions/bots/bot_states.h"

namespace zarv {
namespace {

TEST(BotRules, HuntersTakePreyUpToTheirSeasLevel) {
    struct Case {
        int area;
        int playerLevel;
        int maxLevel;
    };
    // In sea 1 the player's level counts up to 6, so 9 gives 6. In sea 2 it counts from 7 up, so 3
    // gives 7 and 12 stays 12.
    for (const Case& given : {Case{1, 0, 0}, Case{1, 3, 3}, Case{1, 9, 6}, Case{2, 3, 7}, Case{2, 12, 12}}) {
        EXPECT_EQ(BotIdleState::MaxHuntedLevel(given.area, given.playerLevel), given.maxLevel)
            << "sea " << given.area << ", player level " << given.playerLevel;
    }
}

TEST(BotRules, AShopRowEndsAtItsLastRow) {
    BotShopItemConfig item;
    item.upgrades = {{0, {{CurrencyType::c_fishbone, 600}}}, {1, {{CurrencyType::c_fishbone, 2500}}}, {2, {}}};
    EXPECT_FALSE(item.IsMaxLevel(1));
    EXPECT_TRUE(item.IsMaxLevel(2));
    EXPECT_EQ(item.GetValue(1), 1);
    EXPECT_EQ(item.GetCurrencies(1).front().currencyValue, 2500);
    for (const int outside : {-1, 3}) {
        EXPECT_EQ(item.GetValue(outside), std::numeric_limits<float>::infinity());
        EXPECT_TRUE(item.GetCurrencies(outside).empty());
    }
}

}  // namespace
}  // namespace zarv
