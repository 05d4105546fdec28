/*
 * Checks the views around the game as the player sees them: panels, wallet bars, experience, the
 * level-up screen, toasts and scrolling. Most tests cause a change through an event, a manager or
 * a press, wait for animations and then compare the visible texts in their order on screen. The
 * waits are part of the checks, since several views hold a change back for a set time. The last
 * fixture needs no game and shows a screen of its own.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/event_manager.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/state/game_system.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/currency_ui/ui_currency_body.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/hud/views/fish_area_ui.h"
#include "game/hud/views/view_system.h"
#include "game/hud/views/view_widgets.h"
#include "game/progression/tutorial/tutorial_prompts.h"
#include "hud_test.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using enum CurrencyType;
namespace HUD = EventManager::HUD;

class HudViewsTest : public HudTest {
protected:
    static bool IsShown(std::string_view view) { return The<UiView>(view).IsShown(); }

    // The damage is far beyond any health, and the defeat screen then has 5 seconds to appear. An
    // ASSERT returns from the function that holds it, so the helper has to return void.
    void Die() {
        REventHandler::PlayerActions::OnDamagePlayer.Invoke(1e6f, EnemyType::Piranha, false);
        ASSERT_TRUE(game->RunUntil([] { return IsShown("Defeat"); }, 5));
    }
};

TEST_F(HudViewsTest, DeathCoversEveryPanelAndRespawningRestoresPlayAtTheStart) {
    Press("OpenUpgrades");
    Die();
    for (const char* view : {"HUD", "InGame", "Experience", "Upgrades", "UpgradeButton"}) {
        EXPECT_FALSE(IsShown(view)) << view;
    }

    Press("Respawn");
    Wait(0.5);
    EXPECT_EQ(*GameSystem::currentState, GameState::Running);
    EXPECT_FALSE(IsShown("Defeat"));
    // The upgrade panel is not in this list although it was open at death. Only its button has to
    // come back.
    for (const char* view : {"HUD", "InGame", "Experience", "UpgradeButton"}) EXPECT_TRUE(IsShown(view)) << view;
    const Vec3 start = FindInScenes<LevelSystem>()->GetCurrentLevelSpawnPosition();
    EXPECT_LT(glm::distance(PlayerController::GetPlayerPosition(), start), 1);
}

TEST_F(HudViewsTest, TheTutorialKeepsTheUpgradeButtonBack) {
    *TutorialFlag::isTutorial = true;
    Die();
    Press("Respawn");
    EXPECT_TRUE(IsShown("InGame"));
    EXPECT_FALSE(IsShown("UpgradeButton"));
}

TEST_F(HudViewsTest, PanelsSaveAndHoldThePrizesBackEachByItsOwnRule) {
    std::string heard;
    const Object& listener = Object::Create("Listener");
    EventManager::Game::OnSaveGameForAndroid.Add(&listener, [&] { heard += "save "; });
    HUD::OnPrizeRewardStop.Add(&listener, [&] { heard += "stop"; });
    HUD::OnPrizeRewardStart.Add(&listener, [&] { heard += "start"; });

    // Each pair is an event and what the listener must hear, in order. "save stop" means that the
    // game is saved before the prizes are held back. The mailbox saves in neither direction, the
    // event view only when it opens, and the settings do nothing at all.
    const std::pair<Event<>&, std::string> cases[] = {{HUD::OnUpgradeViewOpened, "save stop"},
                                                      {HUD::OnUpgradeViewClosed, "save start"},
                                                      {HUD::OnSubscribeViewOpened, "save stop"},
                                                      {HUD::OnSubscribeViewClosed, "save start"},
                                                      {HUD::OnEventViewOpened, "save stop"},
                                                      {HUD::OnEventViewClosed, "start"},
                                                      {HUD::OnMailBoxOpened, "stop"},
                                                      {HUD::OnMailBoxClosed, "start"},
                                                      {HUD::OnSettingsViewOpened, ""},
                                                      {HUD::OnSettingsViewClosed, ""}};
    for (const auto& [event, expected] : cases) {
        event.Invoke();
        // Takes the text and empties it in one step, so that each case starts from silence.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }

    // A disabled view system must not react at all: no save, no prizes stopped and no panel
    // opened.
    FindInScenes<ViewSystem>()->SetEnabled(false);
    HUD::OnUpgradeViewOpened.Invoke();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(IsShown("Upgrades"));
    // The handlers refer to the local string, so their owner is destroyed while that string still
    // exists.
    Destroy(listener.GetObject());
    Wait(0.1);
}

TEST_F(HudViewsTest, AGainWaitsForItsIconsAndALossShowsAtOnce) {
    Earn(c_fishbone, 1500);
    Wait(1.1);
    // The wallet already holds the gain, but the bar waits for the flying icons: still 0 after 1.1
    // seconds, up to date after 1.6.
    EXPECT_EQ(TextsOf("FishBones"), Texts{"0"});
    Wait(0.5);
    EXPECT_EQ(TextsOf("FishBones"), Texts{"1.50k"});

    // The gain that is still on its way must not overwrite the loss.
    Earn(c_fishbone, 500);
    // 1500 + 500 - 1000.5 is 999.5, shown as 999 because the bar cuts a fractional remainder here.
    // The loss appears at once, without the wait of a gain.
    Spend(c_fishbone, 1000.5);
    EXPECT_EQ(TextsOf("FishBones"), Texts{"999"});
    Wait(2);
    EXPECT_EQ(TextsOf("FishBones"), Texts{"999"});
    // The amount must also be back at its normal size once all animations are over.
    EXPECT_EQ(The<Transform>("FishBones").FindChild("Amount")->LocalScale(), Vec3(1));
}

TEST_F(HudViewsTest, RareCurrenciesAndQuestItemsShowOnlyWhileHeld) {
    // The currencies down the right edge, then the quest items in their column beside them.
    const auto amounts = [this] {
        Wait(0.1);
        Texts shown = TextsOf("Wallet");
        const Texts items = TextsOf("QuestItems");
        shown.insert(shown.end(), items.begin(), items.end());
        return shown;
    };
    Earn(c_pearl, 3);
    Earn(q_skull, 2.5);
    Earn(q_coral, 1);
    Earn(c_energy, 9);
    // The leading 0 is the fish bones, which stay visible even when none are held. The 9 energy is
    // missing because the wallet does not list that currency by itself.
    EXPECT_EQ(amounts(), (Texts{"0", "3", "2.50", "1"}));

    Spend(c_pearl, 3);
    Spend(q_skull, 2.5);
    EXPECT_EQ(amounts(), (Texts{"0", "1"}));
    Earn(q_skull, 4);
    // The skulls were shown before the coral at first. Having been away, they now come back after
    // it.
    EXPECT_EQ(amounts(), (Texts{"0", "1", "4"}));
}

TEST_F(HudViewsTest, ABarCanBeToldExactlyWhichCurrenciesToShow) {
    auto& bar = The<UICurrencyBody>("Wallet");
    Earn(c_energy, 7);
    bar.UpdateListWith({c_energy, c_fishbone});
    Wait(2);
    // The bar keeps an order of its own: fish bones come first although energy was named first.
    EXPECT_EQ(TextsOf("Wallet"), (Texts{"0", "7"}));
    EXPECT_FALSE(bar.GetIconTransform(c_pearl));

    // An empty list means no currencies at all, not a return to the usual ones. The gain that
    // follows must not bring energy back.
    bar.UpdateListWith({});
    Earn(c_energy, 1);
    Wait(0.1);
    EXPECT_EQ(TextsOf("Wallet"), Texts{});
}

TEST_F(HudViewsTest, ACostLineWithoutAnIconPutsThePictureInItsText) {
    auto& line = Template("hud/cost_line").Instantiate().Require<UICurrencyElement>();
    line.SetCurrency({c_pearl, 999.5});
    // A cost line keeps the fraction that the wallet bar would cut.
    EXPECT_EQ(line.amount->GetText(), "999.50");
    // Without an icon element the line writes the picture into its text as a sprite tag, so the
    // price can still be recognised.
    line.icon = nullptr;
    line.SetCurrency({c_pearl, 1500});
    EXPECT_EQ(line.amount->GetText(), "<size=26><sprite name=c_pearl></size>1.50k");
}

TEST_F(HudViewsTest, LevelsRefillTheBarAndBringOutMoreOfTheHud) {
    const auto& fill = The<Transform>("Experience").FindChild("Bar/Fill")->Require<Image>();
    const int threshold = ExperienceManager::GetCurrentAndMaxExp().second;
    ExperienceManager::Gain(static_cast<float>(threshold) / 2, true);
    Wait(0.2);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.02f);
    // The label cuts to whole points, as the integer division does. With a threshold of 25, a gain
    // of 12.5 would read "12 / 25".
    EXPECT_EQ(TextsOf("Experience"), (Texts{fmt::format("{} / {}", threshold / 2, threshold), "Lvl . 1"}));

    // Whether the blue shells and the health bar are switched on, in that order. The shells come
    // with level 2 and the health bar with level 3.
    const auto unlocked = [] {
        return std::pair(The<Transform>("BlueShells").GetObject().ActiveSelf(),
                         The<Transform>("HealthBar").GetObject().ActiveSelf());
    };
    EXPECT_EQ(unlocked(), std::pair(false, false));
    LevelUp();
    Wait(0.2);
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_TRUE(OnScreen("Lvl . 2"));
    EXPECT_EQ(unlocked(), std::pair(true, false));
    LevelUp();
    EXPECT_EQ(unlocked(), std::pair(true, true));
}

TEST_F(HudViewsTest, TheLevelUpScreenShowsWhatIsNewAndHandsTheHudBack) {
    // The experience bar opens the same screen as a plain list. Without a new level it must not
    // carry the headline of a level-up.
    Press("Experience");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("LEVEL UP!"));
    EXPECT_FALSE(IsShown("InGame"));
    Press("Continue");

    LevelUp();
    HudViews::ShowLevelUpView();
    Wait(0.5);
    EXPECT_TRUE(OnScreen("LEVEL UP!"));
    EXPECT_TRUE(OnScreen("LEVEL 2"));
    EXPECT_TRUE(OnScreen("NEW!"));

    const auto groups = The<Transform>("LevelUp").FindAllInChildren<FishAreaUI>();
    ASSERT_GE(groups.size(), 7u);
    // One row can stand for several levels, so the label of the seventh is a range.
    EXPECT_EQ(groups[6]->FindInChildren<Text>()->GetText(), "LEVEL 7 - 8");
    for (std::size_t level = 0; level < groups.size(); ++level) {
        for (const Shine* icon : groups[level]->FindAllInChildren<Shine>()) {
            // Rows count from 0, so row 1 belongs to level 2, the level just reached. Rows above
            // it are grey, row 1 shines, and row 0 keeps its colours without shining.
            EXPECT_EQ(icon->Require<Image>().IsGrey(), level > 1) << level;
            EXPECT_EQ(icon->IsPlaying(), level == 1) << level;
        }
    }

    Press("Continue");
    EXPECT_FALSE(IsShown("LevelUp"));
    EXPECT_TRUE(IsShown("InGame") && IsShown("UpgradeButton"));
}

TEST_F(HudViewsTest, TheLevelListOpensOnTheRowOfTheLevelReachedWithNoRowCutAcross) {
    // Three gains, each of just what the level lacks, lead from level 1 to level 4.
    for (int level = 0; level < 3; ++level) {
        const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
        ExperienceManager::Gain(static_cast<float>(needed - experience), false);
    }
    Wait(0.5);
    Press("Experience");
    Wait(0.5);

    // Gives the lower and upper edge of a node in world space, where y grows upwards.
    const auto span = [](const Transform& node) {
        const auto corners = RectTransform::Of(node).WorldCorners();
        return std::pair(corners[0].y, corners[1].y);
    };
    const float top = span(The<Transform>("LevelUp").FindInChildren<ScrollView>()->Viewport().GetTransform()).second;
    const auto groups = The<Transform>("LevelUp").FindAllInChildren<FishAreaUI>();
    ASSERT_GE(groups.size(), 5u);
    for (const FishAreaUI* group : groups) {
        const auto [bottom, groupTop] = span(group->GetTransform());
        // A row is cut if it reaches more than 1 unit past both sides of the viewport's upper
        // edge. With that edge at 500, a row from 440 to 540 fails and one from 440 to 500 passes.
        EXPECT_FALSE(groupTop > top + 1 && bottom < top - 1) << group->FindInChildren<Text>()->GetText() << " is cut";
    }
    EXPECT_EQ(groups[3]->FindInChildren<Text>()->GetText(), "LEVEL 4");
    const float reachedTop = span(groups[3]->GetTransform()).second;
    // The row may lie at most 20 units below the edge. Without this check, a list scrolled too far
    // up would pass with the reached row somewhere further down.
    EXPECT_TRUE(reachedTop <= top && reachedTop > top - 20) << "the reached row opens whole, at the top";
}

TEST_F(HudViewsTest, WhileTheLevelUpHasTheScreenTheTutorialStepsBackAndAToastWaitsAndComesOnce) {
    const CanvasGroup& tutorial = FindInScenes<TutorialPrompts>()->Require<CanvasGroup>();
    LevelUp();
    HudViews::ShowLevelUpView();
    Wait(0.5);
    InfoText::ShowInfo("Well fed", false);
    // The same words are asked for twice on purpose: the repeat must be dropped while the first is
    // still waiting.
    InfoText::ShowInfo("Well fed", false);
    Wait(0.5);
    EXPECT_EQ(TextsOf("Toast"), Texts{}) << "the level-up has the screen";
    EXPECT_EQ(tutorial.Alpha(), 0);

    Press("Continue");
    Wait(0.3);
    EXPECT_EQ(TextsOf("Toast"), Texts{"Well fed"});
    EXPECT_EQ(tutorial.Alpha(), 1);
    Wait(1.5);
    // 1.8 seconds have gone by since Continue, more than a single short toast lasts. A repeat
    // shown after the first could still be up.
    EXPECT_EQ(TextsOf("Toast"), Texts{});
}

TEST_F(HudViewsTest, AToastIsCutAtThirtyCharactersAndTheNextReplacesIt) {
    // The last letter takes two bytes in UTF-8, so the text has 31 bytes but 30 characters. A
    // limit counted in bytes would cut it, and could split the letter.
    const std::string thirty = std::string(29, 'a') + "é";
    InfoText::ShowInfo(thirty, true);
    Wait(1.5);
    EXPECT_EQ(TextsOf("Toast"), Texts{thirty});

    // The long toast above is still on screen at this point, so the new one has to take its place
    // instead of waiting for it.
    InfoText::ShowInfo(thirty + "b", false);
    Wait(0.7);
    EXPECT_EQ(TextsOf("Toast"), Texts{thirty + "..."});
    EXPECT_EQ(The<Transform>("Toast").FindInChildren<Text>()->GetColor(), kWhite);
    Wait(0.6);
    EXPECT_EQ(TextsOf("Toast"), Texts{});

    // A picture counts as one character, and the words' tags as none; neither is cut in two.
    const std::string withPicture = std::string(20, 'a') + "<sprite name=c_pearl><color=red>" + std::string(9, 'b');
    const auto& toast = *The<Transform>("Toast").FindInChildren<Text>();
    InfoText::ShowInfo(withPicture, false);
    Wait(0.7);
    // 20 letters, one picture and 9 letters make exactly 30, so nothing is cut. One more letter
    // goes over and is replaced by the dots.
    EXPECT_EQ(toast.GetText(), withPicture);
    InfoText::ShowInfo(withPicture + "c", false);
    Wait(0.7);
    EXPECT_EQ(toast.GetText(), withPicture + "...");
    // The picture is the 31st character here and has to go as a whole, since half a tag would show
    // up as plain text.
    InfoText::ShowInfo(std::string(30, 'a') + "<sprite name=c_pearl>", false);
    Wait(0.7);
    EXPECT_EQ(toast.GetText(), std::string(30, 'a') + "...");
}

TEST_F(HudViewsTest, TheBusiestPanelAddsOnlyAFewDrawCalls) {
    // Taken before any panel opens, as the base for the limit at the end.
    const int inPlay = game->Renderer().Draw().drawCalls;
    // Its portraits spread the atlas over several pages.
    Press("Experience");
    Wait(0.5);
    // The level list has to be drawn once, not just opened, for its portraits to take up their
    // place in the atlas before the panel is measured.
    game->Renderer().Draw();
    Press("Continue");
    Press("OpenUpgrades");
    Wait(0.5);
    EXPECT_LE(game->Renderer().Draw().drawCalls, inPlay + 8);
}

using ScrollerTest = TouchTest;

TEST_F(ScrollerTest, BringsItsEntryToTheTopAndTheLatestRequestWins) {
    ShowScreen(R"({"extends": "ui/scroll_list", "with": {"spacing": 0, "padding": 0}, "rect": [500, 400], "children": [
        {"name": "@Rows", "children": [
            {"name": "Tall", "rect": [500, 600]},
            {"name": "Middle", "rect": {"size": [500, 600], "pivot": [0.5, 1]}, "components": {"Scroller": {}}},
            {"name": "Last", "rect": [500, 200], "components": {"Scroller": {}}}]}]})");
    // The second request comes 0.1 seconds after the first, while that scroll is still under way,
    // and has to replace it.
    for (const char* entry : {"Last", "Middle"}) {
        The<Scroller>(entry).InitializeComponents();
        The<Scroller>(entry).ScrollTo();
        Seconds(0.1);
    }
    Seconds(1);
    // The rows are 600 + 600 + 200 = 1400 high in a view of 400, which leaves 1000 to scroll. The
    // middle row starts 600 down, and with 1 as the top of the list that is 1 - 600 / 1000 = 0.4.
    // Had the request for the last row won, the list would be at its end, at 0.
    EXPECT_NEAR(The<ScrollView>("List").VerticalPosition(), 0.4f, 0.01f);
}

}  // namespace
}  // namespace zarv
