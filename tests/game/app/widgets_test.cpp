#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "game/app/bridges/pooled_spawner.h"
#include "game/app/widgets/collection_updater.h"
#include "game/app/widgets/scale_animations.h"
#include "game/app/widgets/vertical_grouping.h"
#include "support/touch_test.h"

namespace zarv {

namespace {

struct PearlBar : Component, ICurrencyBar {
    Sprite GetSprite(CurrencyType type) const override {
        return Sprite::Parse(fmt::format("icons/currencies/{}", type));
    }
    Transform* GetIconTransform(CurrencyType type) const override {
        return type == CurrencyType::c_pearl ? &GetTransform() : nullptr;
    }
};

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

    const Vec3 middle{270, 480, 0};
    const std::tuple<CurrencyType, Vec3, const char*> flights[] = {
        {CurrencyType::c_pearl, middle, "Pearls"},
        {CurrencyType::q_skull, middle, "Bag"},
        {CurrencyType::mq_experience, The<Transform>("Bag").Position(), "Level"},
    };
    for (const auto& [currency, start, destination] : flights) {
        pool.returnedAt.reset();
        The<CollectionUpdater>("Updater").CollectWithAnimation({}, false, currency);
        EXPECT_LT(glm::distance(pool.icon->GetTransform().Position(), start), 1) << destination;
        ASSERT_TRUE(RunUntil([&] { return pool.returnedAt.has_value(); }, 2));
        EXPECT_LT(glm::distance(*pool.returnedAt, The<Transform>(destination).Position()), 1) << destination;
    }
}

TEST_F(ShellWidgets, ScaleAnimationsLeaveTheScaleAsTheyFoundIt) {
    for (const std::string component : {R"("ScaleAnimation": {})", R"("UIScaleTween": {"isLoop": true})"}) {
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
    for (const auto& [spacing, top] : {std::pair{0.0005f, 0.25f}, {0.5f, 0.5f}}) {
        stack.Require<VerticalGrouping>().ArrangeChildren(spacing);
        EXPECT_EQ(stack.GetTransform().Child(0).LocalPosition().y, top);
        EXPECT_EQ(stack.GetTransform().Child(2).LocalPosition().y, -top);
    }
}

}  // namespace

}  // namespace zarv
