#include "engine/animation/tail_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zarv {
namespace {

constexpr float kFrame = 1 / 60.f;

class TailChainTest : public testing::Test {
protected:
    TailChainTest() {
        for (TailChain* chain : {&drifted, &held}) StartAgain(*chain);
    }

    void StartAgain(TailChain& chain) const {
        const Vec3 rest[] = {{0, 0, 0}, {0, 0.2f, 1}, {0.1f, 0.2f, 2}, {0, 0, 3}, {0, 0, 3.5f}};
        chain.Build(rest, 0.7f, 2);
        chain.SnapToRest(root);
    }

    void SwimOn() {
        root.position += Vec3(0.05f, 0.01f, 0.03f);
        root.rotation = glm::normalize(root.rotation * AngleAxis(2, kUp));
    }

    bool Same() const { return std::ranges::equal(drifted.Points(), held.Points()); }

    TailMotion motion;
    TailRoot root{.position = Vec3(0), .rotation = kNoRotation};
    TailChain drifted;
    TailChain held;
};

// Holding stands in for drifting only where the reach hides the drift, and must leave nothing behind for the release.
TEST_F(TailChainTest, HoldingUnderAReachChangesNothingBeforeOrAfterTheRelease) {
    const TailGrip grip{.target = {2, 0.5f, 2}, .wrap = 0.6f};
    for (int frame = 0; frame < 30; ++frame) {
        SwimOn();
        for (TailChain* chain : {&drifted, &held}) chain->Drift(root, motion, true, kFrame);
    }

    int heldFrames = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        SwimOn();
        const float progress = std::min(1.f, static_cast<float>(frame) / 12);
        drifted.Drift(root, motion, false, kFrame);
        if (held.Covers(progress)) {
            held.Hold(root, motion, false, kFrame);
            ++heldFrames;
        } else {
            held.Drift(root, motion, false, kFrame);
        }
        for (TailChain* chain : {&drifted, &held}) chain->Reach(root, motion, grip, progress);
        ASSERT_TRUE(Same()) << frame;
    }
    EXPECT_GT(heldFrames, 20);
    EXPECT_FALSE(held.Covers(0.9f));

    for (TailChain* chain : {&drifted, &held}) chain->Release();
    for (int frame = 0; frame < 30; ++frame) {
        SwimOn();
        for (TailChain* chain : {&drifted, &held}) chain->Drift(root, motion, true, kFrame);
        ASSERT_TRUE(Same()) << frame;
    }
}

// Two chains in the same state step alike, whatever steps of other lengths or with other motions each took before.
TEST_F(TailChainTest, AStepDependsOnNothingButTheChainAndTheStep) {
    TailMotion stiff = motion;
    stiff.curling = 0.1f;
    TailMotion bouncy = motion;
    bouncy.springiness = 0.9f;
    struct Before {
        TailMotion first;
        TailMotion last;
        float lastSeconds;
    };
    // Each first step differs from the last in another way than the last differs from the steps that follow.
    for (const Before& before :
         {Before{bouncy, stiff, kFrame}, Before{stiff, bouncy, kFrame}, Before{stiff, motion, kFrame / 2}}) {
        // A tail that has always waved keeps all of its wave, so starting again leaves nothing of those steps.
        drifted.Drift(root, before.first, true, kFrame);
        drifted.Drift(root, before.last, true, before.lastSeconds);
        held.Drift(root, motion, true, kFrame);
        for (TailChain* chain : {&drifted, &held}) StartAgain(*chain);
        for (int frame = 0; frame < 20; ++frame) {
            SwimOn();
            for (TailChain* chain : {&drifted, &held}) chain->Drift(root, motion, true, kFrame);
            ASSERT_TRUE(Same()) << before.last.curling << " " << before.last.springiness << " " << frame;
        }
    }
}

// A tail turns each joint by the sine and cosine of half its bend, taken in one call; this holds that call to the
// two apart, at a spread of tiny, ordinary and reduced angles of either sign.
TEST(TailChainTurns, OneCallGivesTheSineAndCosineOfTwo) {
    constexpr std::uint32_t kStride = 331;
    const auto widest = std::bit_cast<std::uint32_t>(600.f);
    for (std::uint32_t bits = 0; bits <= widest; bits += kStride) {
        for (const float angle : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
            float sine = 0;
            float cosine = 0;
            sincosf(angle, &sine, &cosine);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(sine), std::bit_cast<std::uint32_t>(std::sin(angle))) << angle;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(cosine), std::bit_cast<std::uint32_t>(std::cos(angle))) << angle;
        }
    }
}

}  // namespace
}  // namespace zarv
