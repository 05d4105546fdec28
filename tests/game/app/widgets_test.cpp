/*
 * Checks small interface components on a test screen: icons that fly to the HUD, scale and fade
 * animations, stacked children, a scrolling icon and switching by visibility. Each test describes
 * its objects as JSON, triggers the component, lets frames or seconds pass where it needs them,
 * and compares positions, scales, alpha or active flags. PearlBar and IconPool supply the HUD bar
 * and the icon pool that the flight test needs.
 */
#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/app/bridges/pooled_spawner.h"
#include "game/app/widgets/collection_updater.h"
#include "game/app/widgets/scale_animations.h"
#include "game/app/widgets/ui_fade_animation.h"
#include "game/app/widgets/vertical_grouping.h"
#include "support/touch_test.h"

namespace zarv {

namespace {

// Has an icon place for pearls alone; the null for other currencies makes the updater turn to its
// own transforms.
struct PearlBar : Component, ICurrencyBar {
    Sprite GetSprite(CurrencyType type) const override {
        return Sprite::Parse(fmt::format("icons/currencies/{}", type));
    }
    Transform* GetIconTransform(CurrencyType type) const override {
        return type == CurrencyType::c_pearl ? &GetTransform() : nullptr;
    }
};

// Lends the same icon every time and notes where it was given back, which is both the sign that a
// flight has ended and its end point.
struct IconPool : Tracked, IPooledSpawner {
    Ref<Object> icon;
    std::optional<Vec3> returnedAt;

    Object* TakeFromPool(PoolEnum, Transform& parent) override {
        icon->GetTransform().SetParent(&parent, KeepPose::Local);
        return icon.Get();
    }
    void ReturnToPool(Object& copy) override { returnedAt = copy.GetTransform().Position(); }
};

using ShellWidgets = TouchTest;

TEST_F(ShellWidgets, IconsFlyFromTheWorldToTheirPlaceOnTheHud) {
    Register<PearlBar>();
    Screen::SetSize({540, 960});
    Spawn(R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    ShowScreen(R"(
        {"name": "Pearls", "rect": {"anchor": "top-right", "size": [80, 80]}, "components": {"PearlBar": {}}},
        {"name": "Bag", "rect": {"anchor": "left", "size": [80, 80]}},
        {"name": "Level", "rect": {"anchor": "top", "size": [80, 80]}},
        {"name": "Icon", "rect": [80, 80], "image": {}},
        {"name": "Updater", "components": {"CollectionUpdater": {"currencyBody": "@Pearls",
            "otherCurrencyTransform": "@Bag", "xpCurrencyTransform": "@Level", "xpCurrencyStartTransform": "@Bag"}}})");
    IconPool pool;
    pool.icon = The<Image>("Icon").GetObject();
    *IPooledSpawner::current = pool;

    // Half of 540 by 960. The world's origin, which the flights are given as their start, lies
    // straight ahead of the camera and so appears here. Experience ignores it and starts from the
    // Bag.
    const Vec3 middle{270, 480, 0};
    const std::tuple<CurrencyType, Vec3, const char*> flights[] = {
        {CurrencyType::c_pearl, middle, "Pearls"},
        {CurrencyType::q_skull, middle, "Bag"},
        {CurrencyType::mq_experience, The<Transform>("Bag").Position(), "Level"},
    };
    for (const auto& [currency, start, destination] : flights) {
        // Without this the wait below would end at once on the previous flight's return.
        pool.returnedAt.reset();
        The<CollectionUpdater>("Updater").CollectWithAnimation({}, false, currency);
        EXPECT_LT(glm::distance(pool.icon->GetTransform().Position(), start), 1) << destination;
        ASSERT_TRUE(RunUntil([&] { return pool.returnedAt.has_value(); }, 2));
        EXPECT_LT(glm::distance(*pool.returnedAt, The<Transform>(destination).Position()), 1) << destination;
    }
}

TEST_F(ShellWidgets, ScaleAnimationsLeaveTheScaleAsTheyFoundIt) {
    for (const std::string component : {R"("ScaleAnimation": {})", R"("UIScaleTween": {"isLoop": true})"}) {
        // A scale other than 1 shows that the original value is restored and not merely a default.
        Object& badge = Spawn(R"({"name": "Badge", "scale": 0.5, "components": {)" + component + "}}");
        Seconds(2.3);
        EXPECT_GT(badge.GetTransform().LocalScale().x, 0.51f);
        badge.SetActive(false);
        Seconds(0.3);
        EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(0.5f));
    }
}

TEST_F(ShellWidgets, ChildrenAreStackedAroundTheMiddle) {
    Object& stack = Spawn(R"({"name": "Stack", "components": {"VerticalGrouping": {}},
                              "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // Of three children the outer two sit one spacing from the middle, so 0.5 gives 0.5 and -0.5.
    // The tiny 0.0005 is not taken literally: the children end up 0.25 apart.
    for (const auto& [spacing, top] : {std::pair{0.0005f, 0.25f}, {0.5f, 0.5f}}) {
        stack.Require<VerticalGrouping>().ArrangeChildren(spacing);
        EXPECT_EQ(stack.GetTransform().Child(0).LocalPosition().y, top);
        EXPECT_EQ(stack.GetTransform().Child(2).LocalPosition().y, -top);
    }
}

TEST_F(ShellWidgets, AnIconSlidesAcrossAsItsListScrolls) {
    ShowScreen(R"({"name": "List", "rect": [800, 400], "components": {"ScrollView": {"content": "Rows"}}, "children": [
        {"name": "Rows", "rect": [800, 800], "children": [
            {"name": "Icon", "rect": [80, 80], "components": {"IconScrollController": {}}}]}]})");
    // The icon's x runs against the scroll position and in proportion to it: 345 * (1 - 2 *
    // position), so halfway is the centre.
    for (const auto& [position, x] : {std::pair{1.f, -345.f}, {0.5f, 0}, {0, 345}}) {
        The<ScrollView>("List").SetVerticalPosition(position);
        Frames();
        EXPECT_NEAR(The<Transform>("Icon").LocalPosition().x, x, 0.1f) << position;
    }
}

TEST_F(ShellWidgets, ASecondFadeReplacesOneThatIsStillWaiting) {
    ShowScreen(R"({"name": "Veil", "image": {}, "components": {"UIFadeAnimation": {"image": "."}}})");
    The<UIFadeAnimation>("Veil").AnimateUIFade(0, 1);
    // Replaces the fade to 0 that is still in its wait of 1 second. Had that one survived, the
    // alpha would be on its way to 0 by the time of the check.
    The<UIFadeAnimation>("Veil").AnimateUIFade(0.5f, 0);
    Seconds(2);
    EXPECT_FLOAT_EQ(The<Image>("Veil").GetColor().a, 0.5f);
}

TEST_F(ShellWidgets, WhatLeavesTheViewIsSwitchedOffUntilItReturns) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    // The delimiter json is needed because the calls in the text contain a bracket followed by a
    // quote, which would end a plain raw string. The events switch only the child, so the reef
    // with the optimizer stays on and can notice its return.
    Transform& reef = Spawn(R"json({"children": [{"name": "Weed"}], "components": {"OffScreenOptimizer": {
        "onBecameVisibleEvent": "Weed:Transform.SetActive(true)",
        "onBecameInvisibleEvent": "Weed:Transform.SetActive(false)"}}})json")
                          .GetTransform();
    for (const float x : {0, 100, 0}) {
        reef.SetPosition({x, 0, 0});
        Frames();
        EXPECT_EQ(reef.Child(0).GetObject().ActiveSelf(), x == 0);
    }
}

}  // namespace

}  // namespace zarv
