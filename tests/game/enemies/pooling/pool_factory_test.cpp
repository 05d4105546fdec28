/*
 * Checks the pool through its static Spawn, against a component built from inline JSON that has
 * one name in two rows and one row with no template. The fixture writes both templates before it
 * spawns the pool, then builds the container. The tests take copies and compare their names,
 * places, injected state and active state.
 */
#include "game/enemies/pooling/pool_factory.h"

#include "engine/injection/container_builder.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

struct Needy : Component {
    bool isInjected = false;

    void Construct(PoolFactory&) { isInjected = true; }
};

class Pools : public EngineTest {
protected:
    Pools() {
        Register<Needy>();
        WriteContent("templates/first.json", R"({"name": "First", "components": {"Needy": {}}})");
        WriteContent("templates/second.json", R"({"name": "Second"})");
        factory = Spawn(R"({"name": "Pools", "components": {"PoolFactory": {"pool": {"poolItems": [
            {"enumName": "Gem", "template": "first", "totalCapacity": 2, "preload": 2, "recycle": false},
            {"enumName": "Gem", "template": "second"},
            {"enumName": "CoinUI"}]}}}})");
        ContainerBuilder builder;
        builder.RegisterComponent<PoolFactory>();
        container.Build(std::move(builder));
    }

    Ref<Object> factory;
    Container container;
};

// The first Gem row is used up after two copies, and the third request gets null instead of moving
// on to the second row. CoinUI has no template and TaskObject has no row, so they give null too.
TEST_F(Pools, TheFirstRowOfANameServesItUpToItsCapacity) {
    EXPECT_EQ(factory->GetTransform().FindChild("Pool_Gem")->ChildCount(), 2);
    EXPECT_EQ(PoolFactory::Spawn(PoolEnum::Gem, nullptr)->Name(), "First");
    EXPECT_NE(PoolFactory::Spawn(PoolEnum::Gem, nullptr), nullptr);
    for (const PoolEnum name : {PoolEnum::Gem, PoolEnum::CoinUI, PoolEnum::TaskObject})
        EXPECT_EQ(PoolFactory::Spawn(name, nullptr), nullptr) << EnumName(name);
}

TEST_F(Pools, ACopyIsPlacedInjectedAndTakenBackAsAsked) {
    Transform& parent = Spawn(R"({"name": "Parent", "position": [10, 0, 0]})").GetTransform();
    const Object* timed = PoolFactory::Spawn(PoolEnum::Gem, {1, 2, 3}, kNoRotation, &parent, true, true, 4);
    // A time this close to zero sets no return, so this copy is still active after 4.1 seconds.
    // Its position is taken as local to the parent: 10 + 1 = 11.
    const Object* kept = PoolFactory::Spawn(PoolEnum::Gem, {1, 2, 3}, kNoRotation, &parent, false, false, 0.00005f);
    EXPECT_EQ(timed->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(kept->GetTransform().Position(), Vec3(11, 2, 3));
    EXPECT_TRUE(timed->Require<Needy>().isInjected);
    EXPECT_FALSE(kept->Require<Needy>().isInjected);

    Seconds(3.9);
    EXPECT_TRUE(timed->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(timed->ActiveSelf());
    EXPECT_TRUE(kept->ActiveSelf());
}

}  // namespace

}  // namespace zarv
