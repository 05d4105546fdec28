/*
 * Follows copies of one template through spawn, return and reuse in a pool. OnSpawn and OnDespawn
 * write to a trace in the copy itself, so the rounds a copy has gone through can be read from it.
 */
#include "engine/scene/object_pool.h"

#include "support/engine_test.h"

namespace zarv {
namespace {

struct PooledCoin : Component, IPoolable {
    void OnSpawn() override { trace += "+"; }
    void OnDespawn() override { trace += "-"; }
    std::string trace;
};

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPoolTest() {
        Register<PooledCoin>();
        WriteContent("templates/test_coin.json", R"({"name": "Coin", "components": {"PooledCoin": {}}})");
    }

    const Template coin{"test_coin"};
};

TEST_F(ObjectPoolTest, AReturnedCopyComesOutAgainInTheOriginalsPoseAndOutlivesAStaleDelay) {
    Object* first = ObjectPool::Spawn(coin, Vec3(1, 2, 3), kNoRotation);
    first->GetTransform().SetLocalScale(Vec3(0));
    ObjectPool::Despawn(*first, 1);
    // The copy goes back at once, while the delayed return is still pending; the second call finds
    // it returned and does nothing.
    ObjectPool::Despawn(*first);
    ObjectPool::Despawn(*first);
    EXPECT_FALSE(first->ActiveSelf());

    ASSERT_EQ(ObjectPool::Spawn(coin), first);
    EXPECT_NE(ObjectPool::Spawn(coin), first);
    EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(1));
    ObjectPool::Despawn(*first, 2);
    // Past the old delay of 1 but short of the new one of 2: a stale return would have switched
    // the copy off.
    Seconds(1.5);
    EXPECT_TRUE(first->ActiveSelf());
    Seconds(0.6);
    EXPECT_EQ(first->Require<PooledCoin>().trace, "+-+-");
}

TEST_F(ObjectPoolTest, AFullPoolRecyclesItsOldestOrRefusesAndReplacesDestroyedCopies) {
    // Capacity caps the preload: 5 asked for, 2 made.
    const ObjectPool& recycling = ObjectPool::Create("Coins", {.source = coin, .preload = 5, .capacity = 2});
    EXPECT_EQ(recycling.IdleCount(), 2);
    const Object* oldest = ObjectPool::Spawn(coin);
    ObjectPool::Spawn(coin);
    EXPECT_EQ(ObjectPool::Spawn(coin), oldest);

    // Takes over the spawns of the same source from the pool above.
    ObjectPool::Create("Strict", {.source = coin, .capacity = 1, .recycle = false});
    Object* only = ObjectPool::Spawn(coin);
    EXPECT_EQ(ObjectPool::Spawn(coin), nullptr);
    Destroy(*only);
    // Destruction takes effect with the frame, and frees the one place.
    Frames();
    EXPECT_NE(ObjectPool::Spawn(coin), nullptr);
}

}  // namespace
}  // namespace zarv
