/*
 * Checks the upgrade panel: what its cards say, what a purchase takes, and when the badge on its
 * button shows. The fixture replaces the price list of every upgrade with figures of its own, so
 * the expected texts and funds can be worked out by hand. The tests then earn, press and read the
 * card, the wallet and the badge again.
 */
#include "game/hud/views/upgrade_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/upgrades/general_upgrade_collections.h"
#include "hud_test.h"

namespace zarv {
namespace {

using enum CurrencyType;

class UpgradePanelTest : public HudTest {
protected:
    static constexpr UpgradeType kStomach = UpgradeType::CargoCapacity;

    UpgradePanelTest() {
        for (const UpgradeType type : EnumValues<UpgradeType>()) {
            // The other upgrades cost a million, far above what the tests earn, so they can never
            // light the badge.
            UpgradeManager::GetConfigs(type).upgrades = {{4, {{c_fishbone, 1e6}}}, {5, {}}};
        }
        GeneralUpgradeConfigs& stomach = UpgradeManager::GetConfigs(kStomach);
        stomach.title = "Belly";
        stomach.description = "Room";
        // Each entry holds a value and the price of the step to the next one, so three entries
        // make two purchases. The last entry has no price because nothing follows it.
        stomach.upgrades = {{4, {{c_fishbone, 10}}}, {6.5f, {{c_pearl, 2}, {c_fishbone, 1500}}}, {9, {}}};
    }

    Texts Card() {
        Wait(0.5);
        return TextsOf("CargoCapacity");
    }
    static bool HasBadge() { return The<Transform>("UpgradeNews").FindChild("Badge")->GetObject().ActiveSelf(); }
};

TEST_F(UpgradePanelTest, ACardSellsEachLevelUpToTheLast) {
    Earn(c_fishbone, 1600);
    Earn(c_pearl, 3);
    Press("OpenUpgrades");
    EXPECT_EQ(Card(), (Texts{"BELLY", "Room from 4 to 6.50", "Level 0/2", "10"}));
    // The three pearls are left out here, since the next price asks for fish bones alone. They
    // appear once it names them.
    EXPECT_EQ(TextsOf("Funds"), Texts{"1.60k"});

    Press("CargoCapacity/Buy");
    EXPECT_EQ(Card(), (Texts{"BELLY", "Room from 6.50 to 9", "Level 1/2", "1.50k", "2"}));
    EXPECT_EQ(TextsOf("Funds"), (Texts{"3", "1.59k"}));

    Press("CargoCapacity/Buy");
    EXPECT_EQ(Card(), (Texts{"BELLY", "Room by 9(MAX)", "Level 2/2", "MAX"}));
    // 1600 - 10 - 1500 leaves 90. One pearl is left too, but no price asks for it any more.
    EXPECT_EQ(TextsOf("Funds"), Texts{"90"});
    EXPECT_EQ(Wallet(c_pearl), 1);
    EXPECT_FALSE(OnScreen("CargoCapacity/Buy")->pressable);

    Press("Close");
    Press("OpenUpgrades");
    EXPECT_EQ(Analytics("upgrade_panel_opened").size(), 2u);
}

TEST_F(UpgradePanelTest, APriceOutOfReachBuysNothingAndGoesToTheShopOnceThatIsOpen) {
    std::vector<std::vector<CurrencyAmount>> offers;
    EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Add(
        &Player(), [&](const std::vector<CurrencyAmount>& price) { offers.push_back(price); });
    Earn(c_fishbone, 9);
    Press("OpenUpgrades");
    // It reads as clearly as a price in reach: a light red amount on a grey button, neither dimmed.
    const Transform& button = *Ref(The<Transform>("CargoCapacity").FindDescendant("Buy"));
    const Transform& price = *Ref(button.FindDescendant("Bones"));
    EXPECT_TRUE(button.Require<Image>().IsGrey());
    EXPECT_EQ(button.Require<Image>().GetColor(), kWhite);
    EXPECT_EQ(Ref(price.FindDescendant("Icon"))->Require<Image>().Alpha(), 1);
    const Text& amount = Ref(price.FindDescendant("Amount"))->Require<Text>();
    // The expected colour comes from the economy's own rule for a price of 10 against 9 held.
    EXPECT_EQ(amount.GetColor(), EconomyManager::GetCurrencyColor(c_fishbone, 10));
    EXPECT_EQ(amount.Alpha(), 1);
    Press("CargoCapacity/Buy");
    // The shop is not open yet at the first level, so the press sends no offer.
    EXPECT_TRUE(offers.empty());

    LevelUp();
    The<UIUpgrade>("CargoCapacity").Purchase();
    // The shop is offered the whole price of 10, not the one fish bone that is missing.
    EXPECT_EQ(offers, (std::vector<std::vector<CurrencyAmount>>{{{c_fishbone, 10}}}));
    EXPECT_EQ(Wallet(c_fishbone), 9);
    EXPECT_EQ(UpgradeManager::GetUpgradeLevel(kStomach), 0);
}

TEST_F(UpgradePanelTest, TheBadgeJudgesByThePriceAfterAPurchase) {
    Earn(c_fishbone, 9);
    EXPECT_FALSE(HasBadge());
    Earn(c_fishbone, 20);
    EXPECT_TRUE(HasBadge());

    Press("OpenUpgrades");
    Press("CargoCapacity/Buy");
    // 29 - 10 leaves 19, which would still cover the old price. The next one asks for 1500 and two
    // pearls, so the badge has to go.
    EXPECT_FALSE(HasBadge());
}

}  // namespace
}  // namespace zarv
