/*
 * Plays the economy's visible effects in the running engine: floating texts, particle effects,
 * drops and pickups. Each is started through its manager or handler, followed through simulated
 * seconds, and checked until it has gone away. Most tests then use it again, because pooled
 * objects must come back without the state of their last use.
 */
#include "engine/scene/object_pool.h"
#include "engine/ui/text.h"
#include "game/economy/drops/currency_component_handler.h"
#include "game/economy/drops/drop_controller.h"
#include "game/economy/drops/drop_manager.h"
#include "game/economy/economy_test.h"
#include "game/economy/effects/text_manager.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/economy/nodes/co_play_vfx.h"

namespace zarv {
namespace {

class WorldEffectsTest : public EconomyTest {
protected:
    // The economy is already up when a test body begins, so remote values merged there come too
    // late for its start.
    WorldEffectsTest() { StartEconomy(); }

    /// What the one floating text says; it then has to go away by itself.
    std::string ReadAndOutlast() {
        // The words are copied before the wait, since the text may be reused or hidden once it has
        // faded. Ref insists that a text is there.
        const Text& text = *Ref(FindInScenes<Text>());
        EXPECT_EQ(text.Alpha(), 1);
        const std::string words = text.GetText();
        EXPECT_TRUE(RunUntil([] { return !FindInScenes<Text>(); }, 3));
        return words;
    }
};

TEST_F(WorldEffectsTest, FloatingTextsSayTheirAmountAndShareOnePooledObject) {
    TextManager::ShowExperienceText({12.25f, TextFontSize::Small}, {10, -5, 0});
    const Vec3 place = FindInScenes<Text>()->GetTransform().Position();
    // The text does not appear on the point it is given: it lands about 3 units to the side and
    // above the ground, even though the point lies 5 below.
    EXPECT_NEAR(glm::length(Vec2(place.x - 10, place.z)), 3, 0.5);
    EXPECT_GT(place.y, 0);
    EXPECT_EQ(ReadAndOutlast(), "+12.2 exp");

    TextManager::ShowExperienceText({7, TextFontSize::Big}, {});
    EXPECT_EQ(ReadAndOutlast(), "+7 exp");
    TextManager::ShowDamageText({30, TextFontSize::Damage}, {});
    EXPECT_EQ(ReadAndOutlast(), "-30 HP");
    TextManager::ShowDamageText({2000, TextFontSize::RizidDamage}, {});
    EXPECT_EQ(ReadAndOutlast(), "<sprite index=0>-2k HP");
    // Four texts have been shown by now, and the search includes inactive ones, so a count of one
    // proves that they shared an object.
    EXPECT_EQ(FindAllInScenes<Text>(Search::IncludeInactive).size(), 1u);

    TextManager::ShowLevelText({"7", TextFontSize::Big}, {});
    EXPECT_EQ(ReadAndOutlast(), "Level Up");
}

TEST_F(WorldEffectsTest, AnEffectGoesBackAfterFourDurationsAndIsReusedAtItsOwnScale) {
    Transform& target = Object::Create("Target").GetTransform();
    target.SetPosition({1, 0, 0});
    std::make_shared<COPlayVFX>("Hit", target, Vec3(0, 2, 0), Vec3(3))->Run().Forget();
    ParticleSystem& hit = *Ref(FindInScenes<ParticleSystem>());
    EXPECT_EQ(hit.GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(hit.GetTransform().LocalScale(), Vec3(3));

    // Looks a tenth of a second before and after four durations, so a change to the effect's own
    // length does not break the test.
    Seconds(4 * hit.Duration() - 0.1);
    EXPECT_TRUE(hit.GetObject().ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(hit.GetObject().ActiveSelf());

    // The same address proves the reuse, and the scale must be back at 1 although the last use
    // left it at 3.
    EXPECT_EQ(&VFXManager::PlayEffectWithName("Hit", {}, kNoRotation, &target), &hit);
    EXPECT_EQ(hit.GetTransform().LocalScale(), Vec3(1));
    EXPECT_THROW(VFXManager::PlayEffectWithName("hit", {}), ArgumentError);
}

// Follows one bone at 0.9, 9.9, 10.1 and 11.1 seconds: not yet collectable, collectable, no longer
// collectable, gone. The second round must start with the collider off again.
TEST_F(WorldEffectsTest, AFishBoneDriftsForTenSecondsEachTimeItIsUsed) {
    for (int use = 0; use < 2; ++use) {
        DropManager::DropObject(DropType::FishBone, {});
        const Object& bone = Ref(FindInScenes<DropController>())->GetObject();
        const Collider& collider = bone.Require<Collider>();
        Seconds(0.9);
        EXPECT_FALSE(collider.Enabled());
        Seconds(9);
        EXPECT_TRUE(collider.Enabled());
        EXPECT_THAT(glm::length(bone.GetTransform().Position()), testing::AllOf(testing::Gt(0.05f), testing::Lt(4.f)));
        Seconds(0.2);
        EXPECT_FALSE(collider.Enabled());
        Seconds(1);
        EXPECT_FALSE(bone.ActiveSelf());
    }
    EXPECT_THROW(DropManager::DropObject(DropType::Diamond, {}), OutOfRangeError);
}

TEST_F(WorldEffectsTest, APickupPaysOneUnitWhenItReachesItsCollectorAndNothingWhenSpent) {
    // Spend goes first, so the zero balance read during the Collect round also proves that the
    // spent pickup never paid.
    for (const CurrencyState ending : {CurrencyState::Spend, CurrencyState::Collect}) {
        Object& pickup = *ObjectPool::Spawn(Template("economy/pickup"));
        const auto data = std::make_shared<CurrencyLocalData>();
        data->body = pickup.GetTransform().FindChild("Body");
        data->tweenConfigs = Asset<CurrencyTweenConfigs>::Load("economy/pickup_motion");
        data->type = CurrencyType::c_pearl;
        data->dropPosition = {4, 0, 0};
        data->collector = Object::Create("Collector").GetTransform();
        data->collector->SetPosition({0, 0, 9});
        pickup.Require<CurrencyComponentHandler>().Initialise(data);

        // The handler follows this state, so it has to be initialised before the state changes.
        data->State.SetValue(CurrencyState::Drop);
        ASSERT_TRUE(RunUntil([&] { return data->State.Value() == CurrencyState::Idle; }));
        EXPECT_NEAR(data->body->Position().x, 4, 0.01);
        EXPECT_TRUE(pickup.Require<Collider>().Enabled());

        data->State.SetValue(ending);
        Seconds(0.35);
        EXPECT_EQ(Wallet(CurrencyType::c_pearl), 0);
        // After 0.35 s a collected body is within one unit of z = 8, close to the collector at 9,
        // yet nothing is paid until it arrives. A spent one stays near z = 0.
        EXPECT_NEAR(data->body->Position().z, ending == CurrencyState::Collect ? 8 : 0, 1);
        Seconds(1);
        EXPECT_FALSE(pickup.ActiveSelf());
    }
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), 1);
}

}  // namespace
}  // namespace zarv
