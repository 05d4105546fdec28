/*
 * Checks the pop-ups for rewards and messages: what they show, when they can be dismissed and when
 * their callbacks run. Rewards arrive through the HUD event or through Activate, whose task ends
 * when the pop-up is done with. Each callback adds a letter to one string, so that string tells
 * both which rewards were settled and in what order. A reward must be settled once, whether by
 * Collect or by a newer reward that takes its place.
 */
#include "game/app/bridges/hud_views.h"
#include "game/app/events/hud_events.h"
#include "game/app/popups/global_image_text_info.h"
#include "game/app/popups/global_text_info.h"
#include "game/hud/popups/global_reward_info.h"
#include "hud_test.h"

namespace zarv {
namespace {

using enum CurrencyType;

class PopUpTest : public HudTest {
protected:
    template <class T>
    static T& PopUp() {
        // Looks the pop-up up by class through the registry in the scene, so the result may be of
        // a class derived from T.
        return *Ref(FindInScenes<GlobalInfoManager>()->TryGetInfo<T>());
    }

    void Give(std::vector<CurrencyAmount> currencies, char name, RewardCollectedType type = {}) {
        // The letter serves twice: the callback adds it to the string, and it is the source name
        // that analytics reports.
        EventManager::HUD::OnCurrencyGlobalInfo.Invoke(
            std::move(currencies), [this, name] { paid += name; }, type, std::string(1, name));
        Wait(0.8);
    }

    static int FlyingIcons() {
        return static_cast<int>(std::ranges::count_if(FindAllInScenes<Image>(), [](const Image* image) {
            return image->GetObject().Name().starts_with("CoinUI");
        }));
    }

    /// The names of the rewards whose callbacks have run.
    std::string paid;
};

TEST_F(PopUpTest, CollectingFliesIconsReportsAndCallsBackOnceButPaysNothing) {
    // The dot marks the moment of hiding. The expected "a." below thus also proves that the
    // callback runs before the pop-up hides.
    RewardPopUpBus::OnHide.Add(&Player(), [this] { paid += '.'; });
    Give({{c_fishbone, 12345}, {c_pearl, 999.9}, {key_bomb_infinite, 1}}, 'a', RewardCollectedType::Quest);
    // Amounts are cut, not rounded: 999.9 reads +999. An endless item shows a sign in place of its
    // amount.
    EXPECT_EQ(TextsOf("RewardPopUp"), (Texts{"REWARD!", "+12.34k", "+999", "∞", "Collect"}));

    Press("Collect");
    // The second click goes straight to the button's handler, so it arrives even though the pop-up
    // is already closing.
    The<Transform>("RewardPopUp").FindInChildren<Button>()->OnClick.Invoke();
    EXPECT_EQ(paid, "a.");
    EXPECT_EQ(Analytics("reward_collected").size(), 1u);
    EXPECT_GE(FlyingIcons(), 20);
    Wait(2);
    EXPECT_EQ(FlyingIcons(), 0);
    // The pop-up only shows the reward. Crediting the wallet is left to whoever asked for it.
    EXPECT_EQ(Wallet(c_fishbone), 0);
}

TEST_F(PopUpTest, ANewerRewardSettlesTheOneThatItReplaces) {
    Give({{c_fishbone, 1}}, 'a');
    Give({{c_pearl, 2}}, 'b');
    EXPECT_EQ(paid, "a");
    EXPECT_EQ(TextsOf("RewardPopUp"), (Texts{"REWARD!", "+2", "Collect"}));
    Press("Collect");
    Give({{c_pearl, 3}}, 'c');
    // The third reward is on screen but not settled, so its letter is still missing.
    EXPECT_EQ(paid, "ab");
    EXPECT_TRUE(Analytics("reward_collected").empty());
}

TEST_F(PopUpTest, ARefusedRewardChangesNothing) {
    Give({{c_fishbone, 1}}, 'a', RewardCollectedType::Farm);
    Give({}, 'x');
    // One entry without a currency refuses the whole list, the valid pearl included.
    Give({{c_pearl, 1}, {nocurrency, 1}}, 'y');
    Press("Collect");
    ASSERT_EQ(Analytics("reward_collected").size(), 1u);
    EXPECT_NE(Analytics("reward_collected")[0].find(R"("source_name":"a")"), std::string::npos);

    Give({}, 'z');
    EXPECT_FALSE(OnScreen("Collect"));
    // With nothing on offer the button must do nothing: neither "a" a second time nor the refused
    // "z".
    The<Transform>("RewardPopUp").FindInChildren<Button>()->OnClick.Invoke();
    EXPECT_EQ(paid, "a");
}

TEST_F(PopUpTest, AnAwaitedRewardEndsWhenCollectedOrAtOnceWhenEmpty) {
    auto& popUp = PopUp<GlobalRewardInfo>();
    const Task<> empty = popUp.Activate({});
    Wait(0.1);
    EXPECT_TRUE(empty.IsDone());

    const Task<> shown = popUp.Activate({.currencies = {{c_pearl, 5}},
                                         .onComplete = [this] { paid += 'a'; },
                                         .rewardCollectedType = RewardCollectedType::Rewarded});
    Wait(1);
    EXPECT_FALSE(shown.IsDone());
    EXPECT_TRUE(OnScreen("+5"));
    Press("Collect");
    Wait(0.1);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_EQ(paid, "a");
    // Ten icons fly for five pearls, so their number does not follow the amount.
    EXPECT_EQ(FlyingIcons(), 10);
    EXPECT_EQ(Analytics("reward_collected").size(), 1u);
}

TEST_F(PopUpTest, TheRegistryHandsOutTheFirstOfAClassOrOfOneDerivedFromIt) {
    EXPECT_EQ(PopUp<GlobalTextInfo>().GetObject().Name(), "TextPopUp");
    // Asking for the base class finds the pop-up of the derived one, and both names lead to the
    // same object.
    EXPECT_EQ(&PopUp<GlobalImageTextInfo>(), &PopUp<GlobalImageTextInfoWithWriter>());
    // The awaited pop-up comes before the one with a video, which derives from it.
    EXPECT_EQ(PopUp<GlobalRewardInfoWithParticle>().GetObject().Name(), "AwaitedReward");
    EXPECT_EQ(PopUp<GlobalRewardInfoWithAd>().GetObject().Name(), "RewardWithAd");
}

TEST_F(PopUpTest, AMessageCoversTheGameUntilDismissedEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    const Task<> shown = PopUp<GlobalTextInfo>().Activate({"Hello"});
    // The pop-up has to fade in although the game's time scale is 0.
    Wait(0.6);
    EXPECT_TRUE(OnScreen("Hello"));
    EXPECT_FALSE(OnScreen("OpenUpgrades")->pressable);

    Press("Dismiss");
    // The task ends and the game takes presses again right after the dismissal, while the fade-out
    // still has time to run.
    Wait(0.05);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_TRUE(OnScreen("OpenUpgrades")->pressable);
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Hello"));
}

TEST_F(PopUpTest, HiddenWhileFadingInItEndsInvisible) {
    // Hide comes after 0.1 seconds, in the middle of the fade-in. A fade left running would bring
    // the pop-up back to full view.
    PopUp<GlobalTextInfo>().Activate({"Hello"}).Forget();
    Wait(0.1);
    PopUp<GlobalTextInfo>().Hide();
    Wait(1);
    EXPECT_EQ(The<CanvasGroup>("TextPopUp").Alpha(), 0);
}

TEST_F(PopUpTest, ACountdownLastsWholeSeconds) {
    const Task<> shown = PopUp<GlobalTextInfoWithCountdown>().Activate({.text = "Soon", .countdown = 1.2f});
    // A countdown of 1.2 is rounded up to 2 seconds: still open at 1.9, closed at 2.1.
    Wait(1.9);
    EXPECT_FALSE(shown.IsDone());
    EXPECT_TRUE(OnScreen("Soon"));
    EXPECT_FALSE(OnScreen("Picture"));
    Wait(0.2);
    EXPECT_TRUE(shown.IsDone());
}

TEST_F(PopUpTest, ASpeechCannotBeDismissedBeforeItsLastLetterWhateverItsTags) {
    const auto& dismiss = *The<Transform>("SpeechPopUp").FindInChildren<Button>();
    const Text& words = The<Text>("Words");
    const Task<> shown = PopUp<GlobalImageTextInfoWithWriter>().Activate({.text = "Go <color=#FF0000>north</color>"});

    std::vector<int> steps;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // Tested before the letters are recorded, so the run ends as soon as the button opens.
            // Each new count of visible letters is kept once, however many frames it lasts.
            if (dismiss.Interactable()) return true;
            if (steps.empty() || steps.back() != words.MaxVisibleCharacters()) {
                steps.push_back(words.MaxVisibleCharacters());
            }
            return false;
        },
        3));
    // "Go north" has 8 characters with its space. The colour tags add no steps, and no letter is
    // skipped.
    EXPECT_EQ(steps, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
    Press("Dismiss");
    Wait(0.05);
    EXPECT_TRUE(shown.IsDone());

    // Without any text there is nothing to wait for, so the button is open at once.
    PopUp<GlobalImageTextInfoWithWriter>().Activate({}).Forget();
    EXPECT_TRUE(dismiss.Interactable());
}

}  // namespace
}  // namespace zarv
