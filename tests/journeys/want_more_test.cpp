/*
 * Hands prizes to the want-more view by raising the event it listens to, then checks what it
 * shows, what its packs cost and what reaches the wallet. Grant raises the event and waits for the
 * view, and the tests press on from there. Collecting a prize here must leave the balance alone,
 * while buying a pack must change it once.
 */
#include "game/app/events/iap_shop_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/rewards/prize/rewarded_want_more.h"
#include "game/shop/store/shop_controller.h"
#include "support/player_test.h"

namespace zarv {
namespace {

/// The shipped want-more view, handed prizes as the timed prize grants them. The prize system pays a prize as it grants
/// it, so the view only shows it and sells its packs.
class WantMoreJourney : public PlayerTest {
protected:
    static double Owned(CurrencyType type) { return EconomyManager::GetCurrencyAmount(type); }
    void Grant(double amount, CurrencyType type, OfferName name) {
        EventManager::IAPShop::OnRewardCollect.Invoke(amount, type, name);
        Wait(1);
        ASSERT_TRUE(OnScreen("YOUR PRIZE!"));
    }
};

TEST_F(WantMoreJourney, APackBoughtWithPearlsPaysAtOnceAndItsPopUpClosesThePrizeWithoutPayingAgain) {
    StartInLagoon();
    // Enough for one purchase: the first pack takes 15 and the 5 left are too few for the second.
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 20);
    const double bones = Owned(CurrencyType::c_fishbone);
    Grant(40, CurrencyType::c_fishbone, OfferName::FishBone_Rewarded);
    EXPECT_TRUE(OnScreen("FirstPack"));
    EXPECT_TRUE(OnScreen("SecondPack"));
    EXPECT_FALSE(OnScreen("PearlBunch")) << "a prize of bones is not offered pearls for money";

    Press("FirstPack/Buy");
    Wait(1);
    EXPECT_EQ(Owned(CurrencyType::c_pearl), 5) << "the first pack costs 15 pearls";
    // The pack's size is measured from the wallet, so the later check holds whatever amount the
    // pack is set to give.
    const double pack = Owned(CurrencyType::c_fishbone) - bones;
    EXPECT_GT(pack, 0) << "the pack is paid at once";
    Press("RewardPopUp/Body/Reward/Collect");
    Wait(1);
    EXPECT_EQ(Owned(CurrencyType::c_fishbone), bones + pack) << "collecting the pack's pop-up pays nothing more";
    EXPECT_FALSE(OnScreen("YOUR PRIZE!"));

    Grant(40, CurrencyType::c_fishbone, OfferName::FishBone_Rewarded);
    int topUps = 0;
    const Tracked listener;
    // Counts the requests for the top-up, so that a refused purchase is seen to ask once and not
    // repeatedly.
    EventManager::IAPShop::OnIAPShopTopUpPurchaseWithMoney.Add(&listener, [&] { ++topUps; });
    // Taken after the second grant, so that it isolates the refused purchase.
    const double before = Owned(CurrencyType::c_fishbone);
    Press("SecondPack/Buy");
    Wait(1);
    EXPECT_EQ(Owned(CurrencyType::c_pearl), 5) << "too few pearls: nothing is taken";
    EXPECT_EQ(Owned(CurrencyType::c_fishbone), before) << "nor paid";
    EXPECT_EQ(topUps, 1) << "the shop is asked for pearls for money instead";
    // Its packs of pearls come up where the player is, over the prize, with the shop itself shut.
    EXPECT_TRUE(OnScreen("Not enough?"));
    EXPECT_FALSE(FindInScenes<UIShopController>(Search::IncludeInactive)->IsShown());
    Press("TopUpMoney/Body/Panel/Close");
    Wait(1);
    EXPECT_FALSE(OnScreen("Not enough?"));
    EXPECT_TRUE(OnScreen("YOUR PRIZE!")) << "the prize still waits to be collected";
}

TEST_F(WantMoreJourney, APrizeWithoutPacksStillShowsAndAPearlPrizeOffersThePearlPacks) {
    StartInLagoon();
    const double shells = Owned(CurrencyType::c_shell_green);
    Grant(12, CurrencyType::c_shell_green, OfferName::ShellGreen_Rewarded);
    EXPECT_FALSE(OnScreen("FirstPack")) << "an offer without a row of packs shows none";
    EXPECT_FALSE(OnScreen("Want more?"));
    Press("WantMore/Body/Collect");
    Wait(1);
    EXPECT_EQ(Owned(CurrencyType::c_shell_green), shells) << "the view pays nothing of its own";
    EXPECT_FALSE(OnScreen("YOUR PRIZE!"));

    const double pearls = Owned(CurrencyType::c_pearl);
    Grant(3, CurrencyType::c_pearl, OfferName::Pearl_Rewarded);
    // A prize of pearls swaps the packs priced in pearls for those sold for money, so the two
    // kinds do not appear together.
    EXPECT_TRUE(OnScreen("PearlBunch"));
    EXPECT_FALSE(OnScreen("FirstPack"));
    Press("WantMore/Body/Collect");
    Wait(1);
    EXPECT_EQ(Owned(CurrencyType::c_pearl), pearls);
}

}  // namespace
}  // namespace zarv
