/*
 * Prepares a game past its tutorial and gives tests the means to place the hero in open water,
 * steer by touch, fix a stat's value and set out triggers and dummy prey. The save and the remote
 * config are written in the constructor, before a test calls Start. A Push stays held until LetGo
 * lifts the touch.
 */
#include "support/player_test.h"

#include "engine/scene/layers.h"
#include "game/economy/stats/stat_manager.h"

namespace zarv {
namespace {

constexpr Vec2 kThumb(270, 560);
constexpr float kFullPushPixels = 200;

ZARV_ENUM(TestBonus, Only);

}  // namespace

PlayerTest::PlayerTest() {
    dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}})");
    // It would take the screen from any test that levels up; the linear quest chain would take the quest list's place
    // and pay for the goals that these tests count.
    dataFolder.Write("no-cinematic.json",
                     R"({"level2_divozi_cinematic_sequence_activation": false, "linear_quest_enabled": false})");
    options.remoteConfig = dataFolder.Path() / "no-cinematic.json";
}

void PlayerTest::StartInLagoon() {
    Start();
    MoveToOpenWater();
    Wait(2);
}

void PlayerTest::SetStat(StatName name, double value) {
    auto& stat = static_cast<StatItem&>(StatManager::GetStatByName(name));
    const_cast<StatDetailSO&>(stat.Details()).statValueType = StatValueType::Real;
    stat.AddToList(StatCalculationType::Additive, TestBonus::Only, 1);
    const double withOne = stat.Value();
    stat.AddToList(StatCalculationType::Additive, TestBonus::Only, 2);
    // Takes the stat to be linear in this bonus and solves for it from two samples. If bonus 1
    // gives 12 and bonus 2 gives 14, a target of 30 needs 1 + 18 / 2 = 10. This needs each call to
    // replace the bonus under the same key; the assertion checks the outcome.
    stat.AddToList(StatCalculationType::Additive, TestBonus::Only, 1 + (value - withOne) / (stat.Value() - withOne));
    ASSERT_NEAR(stat.Value(), value, 1e-6) << EnumName(name);
}

void PlayerTest::Push(Vec2 direction) {
    game->Touch(TouchPhase::Down, kThumb);
    // Touch y runs down the screen, hence the minus: pushing (0, 1) moves the thumb from (270,
    // 560) to (270, 360).
    game->Touch(TouchPhase::Move, kThumb + Vec2(direction.x, -direction.y) * kFullPushPixels);
}

void PlayerTest::LetGo() {
    game->Touch(TouchPhase::Up, kThumb);
}

Object& PlayerTest::Trigger(Vec3 offset, float radius) {
    Object& object = Object::Create("Trigger");
    object.GetTransform().SetPosition(kLagoon + offset);
    object.Add<SphereCollider>([&](SphereCollider& sphere) {
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(true);
    });
    return object;
}

DummyPrey& PlayerTest::Prey(Vec3 offset) {
    Object& object = Trigger(offset);
    object.SetLayer(LayerNamed("Enemy"));
    return object.Add<DummyPrey>();
}

}  // namespace zarv
