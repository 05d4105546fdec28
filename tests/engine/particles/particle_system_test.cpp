/*
 * Checks what particle effects put on screen, by counting and placing the quads that they submit.
 * Effect() spawns an object from a few JSON fields, Frames and Seconds let time pass, and Draw()
 * collects one centre per particle from a camera above the origin. A rate of 10 is expected to
 * keep 10 particles alive, so each lives one second, and the other counts follow from that.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/render_queue.h"
#include "engine/scene/content.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The fields go between the braces of the component, so they are given without outer braces of
    // their own.
    ParticleSystem& Effect(const std::string& fields) {
        return Spawn(R"({ "components": { "ParticleSystem": {)" + fields + "} } }").Require<ParticleSystem>();
    }

    /// The middle of each particle in a frame that looks down on the origin, in the scene or over it.
    std::vector<Vec3> Draw() {
        queue.Begin({.position = {0, 25, 0}, .rotation = FromEuler({90, 0, 0})}, {540, 960});
        Drawable::SubmitAll(queue, LayerMask::All());
        std::vector<Vec3> centers;
        for (const WorldLayer layer : {WorldLayer::Scene, WorldLayer::Overlay}) {
            for (const QuadList* list : queue.WorldLists(layer)) {
                const auto& corners = list->Vertices();
                for (std::size_t first = 0; first < corners.size(); first += 4) {
                    // A particle is four corners in a row, and the middle of the diagonal from the
                    // first to the third is its centre.
                    centers.push_back((corners[first].position + corners[first + 2].position) / 2.f);
                }
            }
        }
        return centers;
    }

    RenderQueue queue;
};

TEST_F(ParticleSystemTest, ABurstHappensOnceAtTheScaleGivenAfterPlayAndAgainWhenReenabled) {
    ParticleSystem& effect = Effect(R"("duration": 0.1,
        "emitters": [{ "burst": 5, "shape": "Ring", "radius": 1, "facing": "Flat" }])");
    effect.GetTransform().SetLocalScale(Vec3(3));
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        ASSERT_EQ(Draw().size(), 5);
    }
    // A ring of radius 1 at scale 3 puts the particle 3 from the origin, though the scale was set
    // after the effect was spawned.
    EXPECT_NEAR(glm::length(Draw().front()), 3, 0.01);

    Seconds(1.2);
    EXPECT_THAT(Draw(), testing::IsEmpty());
    EXPECT_FALSE(effect.IsPlaying());

    effect.GetObject().SetActive(false);
    effect.GetObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Draw().size(), 5);
}

TEST_F(ParticleSystemTest, AStreamLooksTheSameWhetherOrNotEarlierFramesWereDrawn) {
    ParticleSystem& effect = Effect(R"("loop": true, "emitters": [{ "rate": 10, "lift": 2 }])");
    const auto heightsAfter = [&](int frames, bool drawEach) {
        effect.Clear();
        effect.Play();
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            if (drawEach) Draw();
        }
        std::vector<float> heights;
        for (const Vec3& center : Draw()) heights.push_back(center.y);
        return heights;
    };
    // At 60 frames a second 303 frames are 5.05 s, halfway between two births 0.1 s apart, so
    // rounding cannot add or drop a particle.
    const std::vector<float> watched = heightsAfter(303, true);
    EXPECT_EQ(watched.size(), 10);
    EXPECT_THAT(heightsAfter(303, false), testing::Pointwise(testing::FloatNear(0.01f), watched));
}

TEST_F(ParticleSystemTest, StopReachesChildrenAndLetsParticlesLiveOut) {
    Object& parent = Spawn(R"({ "components": { "ParticleSystem": {} }, "children": [{ "name": "Child", "components": {
        "ParticleSystem": { "loop": true, "prewarm": true, "emitters": [{ "rate": 10 }] } } }] })");
    Frames(3);
    parent.Require<ParticleSystem>().Stop();
    Frames(30);
    // Ten were alive when the stop came, and half of their one second has gone by.
    EXPECT_EQ(Draw().size(), 5);
    Frames(31);
    EXPECT_THAT(Draw(), testing::IsEmpty());
}

TEST_F(ParticleSystemTest, ATrailIsLaidEvenlyAlongASwimButNotAlongAJump) {
    Transform& swimmer = Effect(R"("loop": true, "emitters": [{ "perDistance": 1, "facing": "Flat" }])").GetTransform();
    const auto moveTo = [&](float z) {
        swimmer.SetPosition({0, 0, z});
        Frames(1);
        std::vector<float> places;
        for (const Vec3& center : Draw()) places.push_back(center.z);
        return places;
    };
    moveTo(-10);
    // Ten units in one frame count as a jump and lay nothing. The 3.5 below count as travel, and
    // the half unit left over is not enough for a fourth particle.
    EXPECT_THAT(moveTo(0), testing::IsEmpty());
    EXPECT_THAT(moveTo(3.5f), testing::Pointwise(testing::FloatNear(0.01f), {1.f, 2.f, 3.f}));
}

TEST_F(ParticleSystemTest, EveryShippedEffectShowsEndsBeforeItsPoolTakesItBackAndSparesTheGamesRandom) {
    const RandomStream before = Random::State();
    for (const std::string& file : Content::List("templates/effects")) {
        SCOPED_TRACE(file);
        Object& object = Template("effects/" + std::filesystem::path(file).stem().string()).Instantiate();
        const ParticleSystem& effect = object.Require<ParticleSystem>();
        Draw();
        // The step of one unit gives emitters that work by distance something to lay.
        object.GetTransform().SetPosition({1, 0, 0});
        Frames(10);
        EXPECT_THAT(Draw().size(), testing::AllOf(testing::Gt(0), testing::Lt(120)));

        // The ten frames already run are taken off, so this ends four durations after the start.
        Seconds(4 * effect.Duration() - 10 * kFrame);
        if (!effect.IsEmitting()) EXPECT_THAT(Draw(), testing::IsEmpty());
        // Switched off, it adds nothing to the count of the next effect.
        object.SetActive(false);
    }
    EXPECT_EQ(Random::State(), before);
}

}  // namespace
}  // namespace zarv
