/*
 * Checks the order and timing in which the icons of reward cards, events and offers animate, and
 * that hiding them restores their resting look. Cards are spawned from JSON, and the tests read
 * nothing but local scales and angles, so a part counts as started once its scale leaves the
 * resting value. The holder template has to be written before a card is spawned, since the card's
 * children extend it.
 */
#include "game/progression/liveevents/icon_animators.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// A reward card: a lead-in of 0.2 s delay and 0.6 s, three currencies whose icon, amount and sparkle each grow
/// from nothing, and a purchase button that pulses. What has not begun to play stands at a scale of 0.
constexpr std::string_view kCard = R"({"name": "Card", "components": {
    "TweenAnimation": {"to": [0, 0, 0], "from": true, "delay": 0.2, "duration": 0.6},
    "CurrencyIconAnimatorController": {"_animationList": ["Pearls", "Nothing", "Shells", "Bones"], "_waitFor": ".",
                                       "_purchaseButtonAnimation": "Buy"}},
  "children": [
    {"name": "Pearls", "extends": "holder"}, {"name": "Nothing"}, {"name": "Shells", "extends": "holder"},
    {"name": "Bones", "extends": "holder"},
    {"name": "Buy", "components": {"TweenAnimation": {"kind": "Punch", "to": [0.3, 0.3, 0.3], "duration": 0.5}}}]})";

// A "from" tween with a target of 0 starts at 0 and ends at the object's own scale, here 1, after
// 0.3 s.
constexpr std::string_view kHolder = R"({"components": {"CurrencyIconAnimationHolder": {
    "_currencyAnimation": "Icon", "_textAnimation": "Amount", "_vfxAnimation": "Sparkle"}},
  "children": [
    {"name": "Icon", "components": {"TweenAnimation": {"to": [0, 0, 0], "from": true, "duration": 0.3}}},
    {"name": "Amount", "components": {"TweenAnimation": {"to": [0, 0, 0], "from": true, "duration": 0.3}}},
    {"name": "Sparkle", "components": {"TweenAnimation": {"to": [0, 0, 0], "from": true, "duration": 0.3}}}]})";

class IconAnimatorTest : public EngineTest {
protected:
    // Runs before each test body, so that "extends": "holder" can be resolved by the first Spawn.
    IconAnimatorTest() { WriteContent("templates/holder.json", std::string(kHolder)); }

    static float ScaleOf(const Object& card, const std::string& path) {
        return card.GetTransform().FindChild(path)->LocalScale().x;
    }
};

// The child called Nothing is listed but has no holder, and it must cost no time. Pearls/Sparkle
// starts at 1.4 s and Shells/Icon 0.2 s later at 1.6 s; a pause spent on the empty entry would
// move Shells to 1.8 s.
TEST_F(IconAnimatorTest, ACardsCurrenciesLightUpInTurnAfterItsLeadInAndThenItsButtonPulses) {
    const double shown = Time::Now();
    Object& card = Spawn(std::string(kCard));
    // When each first moves, after the card was shown: 0.8 s of lead-in and 0.5 s before the first currency, then
    // 0.05 s between its three parts and 0.2 s before the next.
    const std::vector<std::pair<std::string, double>> expected = {
        {"Pearls/Icon", 1.3},    {"Pearls/Amount", 1.35}, {"Pearls/Sparkle", 1.4}, {"Shells/Icon", 1.6},
        {"Shells/Sparkle", 1.7}, {"Bones/Icon", 1.9},     {"Bones/Sparkle", 2.0},
    };
    std::map<std::string, double> moved;
    std::optional<double> buttonMoved;
    // Runs past the last expected start, the button's at 2.2 s, with room to spare, so a late
    // start is recorded and reported as a wrong time rather than as missing.
    while (Time::Now() - shown < 2.6) {
        Frames();
        for (const auto& [path, at] : expected)
            if (!moved.contains(path) && ScaleOf(card, path) > 0) moved[path] = Time::Now() - shown;
        // A punch swings around the resting scale of 1 instead of growing from 0, so any departure
        // from 1 marks its start.
        if (!buttonMoved && ScaleOf(card, "Buy") != 1) buttonMoved = Time::Now() - shown;
    }
    for (const auto& [path, at] : expected) {
        ASSERT_TRUE(moved.contains(path)) << path;
        // Starts are noticed by looking once per step of the loop, hence a tolerance counted in
        // frames.
        EXPECT_NEAR(moved[path], at, 2.5 * kFrame) << path;
    }
    // After the last sparkle and one more pause.
    ASSERT_TRUE(buttonMoved);
    EXPECT_NEAR(*buttonMoved, 2.2, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(card, "Pearls/Icon"), 1);
}

TEST_F(IconAnimatorTest, HidingACardMidwayPutsEverythingBackAndShowingItAgainStartsOver) {
    Object& card = Spawn(std::string(kCard));
    // At 1.75 s Pearls is complete, as its sparkle ran from 1.4 s to 1.7 s, while Shells/Icon,
    // begun at 1.6 s, is halfway. The reset is thus tried on finished, running and waiting parts
    // at once.
    Seconds(1.75);
    ASSERT_EQ(ScaleOf(card, "Pearls/Sparkle"), 1);
    ASSERT_GT(ScaleOf(card, "Shells/Icon"), 0);

    card.SetActive(false);
    Frames();
    EXPECT_EQ(card.GetTransform().LocalScale().x, 0) << "the lead-in";
    for (const std::string holder : {"Pearls", "Shells", "Bones"})
        for (const std::string part : {"/Icon", "/Amount", "/Sparkle"}) EXPECT_EQ(ScaleOf(card, holder + part), 0);

    // The sequence that was under way does not go on behind the player's back.
    Seconds(1);
    // By now 2.75 s have passed since the card appeared, beyond the 1.9 s of Bones and the 2.2 s
    // of the button, so a surviving sequence would show here.
    EXPECT_EQ(ScaleOf(card, "Bones/Icon"), 0);
    EXPECT_EQ(ScaleOf(card, "Buy"), 1);
    card.SetActive(true);
    // The full 1.3 s must pass again before Pearls moves: still nothing at 1.2 s, and growth at
    // 1.4 s.
    Seconds(1.2);
    EXPECT_EQ(ScaleOf(card, "Bones/Icon"), 0);
    EXPECT_EQ(ScaleOf(card, "Pearls/Icon"), 0);
    Seconds(0.2);
    EXPECT_GT(ScaleOf(card, "Pearls/Icon"), 0);
}

// Label has no animation, and both controllers have to put up with such an entry in their list.
TEST_F(IconAnimatorTest, EventAndOfferIconsPulseWhileShownAndRestWhenHidden) {
    for (const std::string controller : {"EventIconAnimatorController", "OfferIconAnimatorController"}) {
        Object& icons = Spawn(R"({"name": "Icons", "components": {")" + controller +
                              R"(": {"_animationList": ["Rays", "Label", "Gem"]}},
          "children": [
            {"name": "Rays", "components": {"TweenAnimation": {"kind": "Rotate", "to": [0, 0, 90], "duration": 2, "loops": -1, "ease": "Linear"}}},
            {"name": "Label"},
            {"name": "Gem", "scale": 0.5, "components": {"TweenAnimation": {"to": [0.6, 0.6, 0.6], "duration": 0.5, "loops": -1, "loopType": "Yoyo"}}}]})");
        // Rays turns 90 degrees in 2 s at an even pace, so 0.4 s brings about 18 degrees, well
        // over the 10 asked for below.
        Seconds(0.4);
        EXPECT_GT(ScaleOf(icons, "Gem"), 0.52f) << controller;
        EXPECT_GT(icons.GetTransform().FindChild("Rays")->LocalEulerAngles().z, 10) << controller;

        icons.SetActive(false);
        // Read with no frame in between: the reset happens during SetActive itself and not on a
        // later update.
        EXPECT_FLOAT_EQ(ScaleOf(icons, "Gem"), 0.5f) << controller;
        EXPECT_NEAR(icons.GetTransform().FindChild("Rays")->LocalEulerAngles().z, 0, 1e-3) << controller;
        Seconds(0.4);
        EXPECT_FLOAT_EQ(ScaleOf(icons, "Gem"), 0.5f) << controller;

        icons.SetActive(true);
        Seconds(0.4);
        EXPECT_GT(ScaleOf(icons, "Gem"), 0.52f) << controller;
        Destroy(icons);
    }
}

}  // namespace
}  // namespace zarv
