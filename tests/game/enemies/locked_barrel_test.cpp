/*
 * Follows the barrel beside the melting converter from its offer, through a rewarded video, to the
 * enemy it lets out. A fake mediation records the requests, and the tests themselves raise the
 * converter's state events and the video's result. StartWithBarrels has to run first, since it
 * writes the remote config, starts the game and connects the fake.
 */
#include "game/app/ads/ad_wrapper.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/base_events.h"
#include "game/app/events/enemy_events.h"
#include "game/app/events/hud_events.h"
#include "game/enemies/behaviours/locked_barrel_manager.h"
#include "game/enemies/core/enemy.h"
#include "game/enemies/core/enemy_quest.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// Ad mediation that notes which videos are asked for, and plays one to its end when told.
struct Mediation : Tracked, IAdWrapper {
    bool loaded = true;
    std::vector<std::string> asked;

    void Init() override {}
    bool IsMediationInitialized() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return loaded; }
    // Records the request and reports nothing back; a test finishes the video by calling
    // rewardedAdResultCallback itself.
    void ShowRewardedVideo(RewardedAdCategory, RewardedAdSource, const std::string& item) override {
        asked.push_back(item);
    }
    bool ShouldShowInterstitial() override { return false; }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(InterstitialAdSource) override {}
};

class LockedBarrelTest : public DeepSeaTest {
protected:
    void StartWithBarrels(bool switchedOn) {
        // A bool is formatted as true or false, which is valid JSON, and the doubled braces come
        // out single.
        dataFolder.Write("barrels.json", fmt::format(R"({{"level2_divozi_cinematic_sequence_activation": false,
                                                         "converter_rw_object_active": {}}})",
                                                     switchedOn));
        // Set before the start, so that the game comes up with the barrels already switched on or
        // off.
        options.remoteConfig = dataFolder.Path() / "barrels.json";
        StartInTheDeepSea();
        // The game here has no mediation; the ad manager takes this one up as it would at its making.
        *IAdWrapper::instance = ads;
        FindInScenes<RAdManager>()->OnCreate();
        Wait(1.1);
    }

    LockedBarrelManager& Barrel() const {
        // Inactive barrels are searched too, and the parent's name picks out the right one.
        for (LockedBarrelManager* barrel : FindAllInScenes<LockedBarrelManager>(Search::IncludeInactive)) {
            if (barrel->GetTransform().Parent()->GetObject().Name() == "ConverterMelting") return *barrel;
        }
        throw std::runtime_error("no barrel beside the melting converter");
    }
    Object& Part(std::string_view name) const { return Barrel().GetTransform().FindDescendant(name)->GetObject(); }
    void Click() const { Part("Watch").Require<Button>().OnClick.Invoke(); }
    // Raises the event directly, so no converter has to melt anything for the barrel to react.
    static void Converter(ConverterState state) {
        EventManager::Base::OnConverterStateChanged.Invoke(ConverterType::MeltingField, state);
    }

    Mediation ads;
};

TEST_F(LockedBarrelTest, SwitchedOffItStaysABarrelThatOpensNoLabelAndAsksForNoVideo) {
    StartWithBarrels(false);
    int noVideoViews = 0;
    EventManager::HUD::OnADSNotAvaliableViewOpened.Add(&Barrel(), [&] { ++noVideoViews; });
    Barrel().OpenNotification();
    EXPECT_FALSE(Part("Offer").ActiveSelf());
    Click();
    Wait(0.5);
    EXPECT_THAT(ads.asked, testing::IsEmpty());
    EXPECT_EQ(noVideoViews, 0);
    // A switched-off barrel ignores the converter as well and stays in place.
    Converter(ConverterState::Converting);
    EXPECT_TRUE(Part("Barrel").ActiveSelf());
}

TEST_F(LockedBarrelTest, AWatchedVideoLetsOutOneEnemyThatPaysTheRewardAndFollowsTheConverter) {
    StartWithBarrels(true);
    Converter(ConverterState::Idle);
    Barrel().OpenNotification();
    EXPECT_TRUE(Part("Offer").ActiveSelf());
    EXPECT_TRUE(Part("Watch").Require<Button>().Interactable());
    EXPECT_EQ(Part("Amount").Require<Text>().GetText(), "500");

    Click();
    ASSERT_THAT(ads.asked, testing::ElementsAre("lockedBarrelOffer"));
    ads.rewardedAdResultCallback(VNRewardedAdResult::Finished);
    // The enemy does not appear in the same call as the video's result, so the game is stepped
    // until it does.
    ASSERT_TRUE(game->RunUntil([&] { return Barrel().BarrelEnemy() != nullptr; }, 10));
    EXPECT_FALSE(Part("Barrel").ActiveSelf());
    IEnemy& enemy = *Barrel().BarrelEnemy();
    EXPECT_EQ(enemy.Type(), EnemyType::BarrelMelting);
    EXPECT_THAT(enemy.GetLocalData().quest->GetQuestDrops(),
                testing::ElementsAre(CurrencyAmount{CurrencyType::c_deep_bone, 500}));

    // The enemy is hidden while the converter works and is the same one when it rests again.
    Converter(ConverterState::Converting);
    EXPECT_FALSE(enemy.GetSceneObject().ActiveSelf());
    Converter(ConverterState::Idle);
    EXPECT_TRUE(enemy.GetSceneObject().ActiveSelf());

    // Any death of its kind frees the barrel, which the converter's next rest offers again.
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::BarrelMelting, false);
    EXPECT_EQ(Barrel().BarrelEnemy(), nullptr);
    // The freed barrel is not on offer while the converter works; going back to Idle brings back
    // both the barrel and its button.
    Converter(ConverterState::Converting);
    EXPECT_FALSE(Part("Watch").Require<Button>().Interactable());
    Converter(ConverterState::Idle);
    EXPECT_TRUE(Part("Barrel").ActiveSelf());
    EXPECT_TRUE(Part("Watch").Require<Button>().Interactable());
}

TEST_F(LockedBarrelTest, WithoutAVideoReadyTheClickOnlySaysSo) {
    StartWithBarrels(true);
    // The video goes missing after the start, and the game runs on before the click. The click
    // then opens the no-video view once, sends no request and leaves the barrel closed.
    ads.loaded = false;
    Wait(1.1);
    int noVideoViews = 0;
    EventManager::HUD::OnADSNotAvaliableViewOpened.Add(&Barrel(), [&] { ++noVideoViews; });
    Click();
    EXPECT_EQ(noVideoViews, 1);
    EXPECT_THAT(ads.asked, testing::IsEmpty());
    EXPECT_TRUE(Part("Barrel").ActiveSelf());
}

}  // namespace
}  // namespace zarv
