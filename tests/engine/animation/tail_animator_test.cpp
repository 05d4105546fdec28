/*
 * Steps a tail animator inside the engine and checks where its bones end up, first within
 * tolerances and then bit for bit. The fixture has one tail with a trigger at its tip and a bare
 * prey object; the tests move roots, set a target, advance frames and read the bones. Reading
 * matters to the result: asking for the bones or for a world position poses a tail that is due,
 * while the local pose of a kept transform comes back as it stands. The later tests therefore
 * depend on which read comes first.
 */
#include "engine/animation/tail_animator.h"

#include <bit>
#include <cstdint>
#include <string>

#include "support/engine_test.h"

namespace zarv {
namespace {

class Toucher : public Component {
public:
    void OnTriggerEnter(Collider&) override { touched = true; }
    bool touched = false;
};

// The child "Tip" ends up below the last bone, so its trigger moves with the end of the tail. The
// tail is 4 long and may stretch by a quarter.
class TailAnimatorTest : public EngineTest {
protected:
    TailAnimatorTest()
        : tail(Spawn(R"({
              "components": {"TailAnimator": {"boneCount": 14, "length": 4, "motion": {"maxStretching": 0.25}}},
              "children": [{"name": "Tip", "components": {"SphereCollider": {"radius": 0.1, "isTrigger": true}}}]})")
                   .Require<TailAnimator>()),
          prey(Object::Create("Prey").GetTransform()) {}

    // Adds up the gaps between neighbouring bones in world space, so the root's scale counts. It
    // asks for the bones and so poses the tail; fewer than two bones give 0.
    float Length() const {
        float length = 0;
        for (std::size_t i = 1; i < tail.Bones().size(); ++i) {
            length += glm::distance(tail.Bones()[i - 1]->Position(), tail.Bones()[i]->Position());
        }
        return length;
    }

    void ReachFor(Vec3 position) {
        prey.SetPosition(position);
        tail.SetTarget(prey);
        tail.SetReaching(true);
    }

    TailAnimator& tail;
    Transform& prey;
};

TEST_F(TailAnimatorTest, TheTipTouchesAFastFishInAnyDirection) {
    prey.GetObject().Add<SphereCollider>().SetRadius(0.2f);
    Toucher& tip = tail.Tip().FindChild("Tip")->GetObject().Add<Toucher>();
    for (const float startAngle : {0.f, 90.f, 180.f}) {
        tail.SetReaching(false);
        // The prey waits out of reach for a second so that each direction starts from a tail that
        // has let go. Clearing the flag earlier could let an old touch pass the new direction.
        prey.SetPosition({50, 0, 0});
        Seconds(1);
        tip.touched = false;
        for (int frame = 0; frame < 24; ++frame) {
            // The prey circles about 3.04 from the root, within the tail's length of 4. It turns 3
            // degrees a frame, so the 24th frame is at startAngle + 69.
            ReachFor(AngleAxis(startAngle + 3.f * static_cast<float>(frame), kUp) * Vec3(0, 0.5f, 3));
            Frames();
        }
        EXPECT_TRUE(tip.touched) << startAngle;
    }
}

TEST_F(TailAnimatorTest, ItStretchesOnlySoFarAndShrinksBack) {
    tail.GetTransform().SetLocalScale(Vec3(0.5f));
    ReachFor({10, 0, 0});
    Seconds(1);
    // At half scale the tail is 2 long, and a quarter more makes 2.5, far short of the prey at 10.
    EXPECT_NEAR(tail.Tip().Position().x, 2.5f, 0.01f);

    // Reaching is still switched on when the target goes, so the tail has to let go by itself,
    // return to its length of 2 and lie along +z again.
    Destroy(prey.GetObject());
    Seconds(2);
    EXPECT_NEAR(Length(), 2, 0.01f);
    EXPECT_GT(tail.Tip().Position().z, 1);
}

TEST_F(TailAnimatorTest, ItWavesAtRestTrailsWhenDraggedAndFollowsATeleport) {
    float widest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Frames();
        widest = std::max(widest, std::abs(tail.Tip().Position().x));
    }
    EXPECT_GT(widest, 0.3f);

    tail.SetWaving(false);
    Transform& root = tail.GetTransform();
    for (int frame = 0; frame < 120; ++frame) {
        // The root travels 12 in all. The tip must lag by more than 1.5, yet dragging must not
        // stretch the tail beyond 4.
        root.SetPosition(root.Position() + kRight * 0.1f);
        Frames();
    }
    EXPECT_LT(tail.Tip().Position().x, root.Position().x - 1.5f);
    EXPECT_NEAR(Length(), 4, 0.01f);

    // A jump of 288 in one frame must carry the tail along: the tip is at once near its rest
    // place, 4 along z from the root, instead of trailing across the gap.
    root.SetPosition({300, 0, 0});
    Frames();
    EXPECT_LT(glm::distance(tail.Tip().Position(), Vec3(300, 0, 4)), 0.1f);
}

TEST_F(TailAnimatorTest, ItCoilsRoundWhatItHoldsAndKeepsOutOfObstacles) {
    ReachFor({0, 0, 3});
    tail.SetWrapping(true);
    Seconds(1);
    const auto someBone = [&](auto test) {
        return std::ranges::any_of(tail.Bones(), [&](const Ref<Transform>& bone) { return test(bone->Position()); });
    };
    // The target is 3 away and the tail 4 long, which leaves about 1 to wind round it. A tail
    // lying straight through the target would have no bone out at the side.
    EXPECT_TRUE(someBone([](Vec3 at) { return at.z > 3.2f; }));
    EXPECT_TRUE(someBone([](Vec3 at) { return at.z > 2.7f && at.x < -0.2f; }));

    // The sphere's centre is 0.3 off the straight line to the target and its radius is 0.7, so it
    // blocks the way. One frame has to be enough to clear it.
    const Ref<Collider> rock[] = {
        Spawn(R"({"components": {"SphereCollider": {"center": [0, 0.3, 1.5], "radius": 0.7}}})").Find<Collider>()};
    tail.AddObstacles(rock);
    Frames();
    EXPECT_FALSE(someBone([](Vec3 at) { return glm::distance(at, Vec3(0, 0.3f, 1.5f)) < 0.7f; }));
}

// A step leaves a tail's bones be until something reads them: a world pose at or below them, the bones asked for, or
// a drawn frame. They then stand as if every step had posed them, and a pose that nothing read is never written.
TEST_F(TailAnimatorTest, ATailIsPosedWhenReadAndThenAsIfEveryStepHadPosedIt) {
    const std::string kTail = R"({"components": {"TailAnimator": {"boneCount": 8, "length": 3}}})";
    TailAnimator& read = Spawn(kTail).Require<TailAnimator>();
    TailAnimator& unread = Spawn(kTail).Require<TailAnimator>();
    TailAnimator& holding = Spawn(kTail).Require<TailAnimator>();
    // The tips are fetched before the tails move, because asking for the bones later would pose
    // them. Their local positions can then be watched without causing a pose.
    Transform& unreadTip = *unread.Bones().back();
    Transform& holdingTip = *holding.Bones().back();
    Transform& held = Object::Create("Held", &holdingTip).GetTransform();
    held.SetLocalPosition({0, 0.2f, 0.3f});
    Transform& carrying = tail.Tip();
    const Vec3 restTip = unreadTip.LocalPosition();
    const Vec3 carryingRest = carrying.LocalPosition();
    const auto poses = [](TailAnimator& each) {
        std::vector<std::pair<Vec3, Quat>> all;
        for (const Ref<Transform>& bone : each.Bones()) all.emplace_back(bone->LocalPosition(), bone->LocalRotation());
        return all;
    };
    const auto swim = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The roots take the same steps, so the three tails built alike must agree. One of
            // them is read after each frame and serves as the reference for those posed late.
            for (TailAnimator* each : {&read, &unread, &holding, &tail}) {
                Transform& root = each->GetTransform();
                root.SetPosition(root.Position() + Vec3(0.03f, 0, 0.01f));
                root.SetRotation(root.Rotation() * AngleAxis(2.f, kUp));
            }
            Frames();
            poses(read);
        }
    };

    swim(30);
    EXPECT_EQ(unreadTip.LocalPosition(), restTip);
    EXPECT_EQ(holdingTip.LocalPosition(), restTip);
    // The physics reads the trigger at the tip in every fixed step.
    EXPECT_NE(carrying.LocalPosition(), carryingRest);
    // Reading what hangs from the tip poses the whole tail first.
    const Vec3 heldAt = held.Position();
    EXPECT_NE(holdingTip.LocalPosition(), restTip);
    // The equality is exact on purpose: catching up on 30 steps must round just as posing after
    // each step does.
    EXPECT_EQ(heldAt, read.Bones().back()->TransformPoint(held.LocalPosition()));
    EXPECT_TRUE(poses(holding) == poses(read));
    TailAnimator::PoseAllDue();
    // The kept tip is checked first, since poses(unread) asks for the bones and would hide a
    // PoseAllDue that did nothing.
    EXPECT_NE(unreadTip.LocalPosition(), restTip);
    EXPECT_TRUE(poses(unread) == poses(read));

    // The second round starts from tails that were posed late, which must not have disturbed the
    // steps that follow. The unread tail is now posed by asking for its bones.
    swim(30);
    EXPECT_EQ(held.Position(), read.Bones().back()->TransformPoint(held.LocalPosition()));
    EXPECT_TRUE(poses(unread) == poses(read));
    EXPECT_TRUE(poses(holding) == poses(read));
}

// A read of one tail that carries something, as the physics reads a trigger at its tip, poses every other such tail
// whose pose is due along with it, side by side, each to the bit as it would be posed alone. Tails of unlike lengths,
// one of them reaching, take the ways of three and of two side by side and of one that outlasts the others.
TEST_F(TailAnimatorTest, TailsThatCarrySomethingArePosedTogetherEachAsIfAlone) {
    const auto spawn = [&](int boneCount, float curl, bool carrying) -> TailAnimator& {
        const std::string tail = R"({"components": {"TailAnimator": {"boneCount": )" + std::to_string(boneCount) +
                                 R"(, "length": 3, "tipCurl": )" + std::to_string(curl) + "}}";
        const std::string tip =
            R"(, "children": [{"name": "Tip", "components": {"SphereCollider": {"isTrigger": true}}}])";
        return Spawn(tail + (carrying ? tip : "") + "}").Require<TailAnimator>();
    };
    const auto bits = [](const std::vector<Transform*>& bones) {
        std::vector<std::uint32_t> all;
        for (const Transform* bone : bones) {
            const Vec3 position = bone->LocalPosition();
            const Quat rotation = bone->LocalRotation();
            for (const float part :
                 {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) {
                all.push_back(std::bit_cast<std::uint32_t>(part));
            }
        }
        return all;
    };
    // Two tails of the same build and motion, differing in the trigger at the tip. The carrying
    // one's bones are kept from the start, because asking for them in the comparison would pose
    // it.
    struct Twins {
        TailAnimator* carrying;
        TailAnimator* alone;
        std::vector<Transform*> carryingBones;
    };
    std::vector<Twins> twins;
    const std::vector<std::pair<int, float>> kinds{{5, 1.5f}, {9, -2}, {9, 3}, {12, 0.5f}, {14, -1}};
    for (const auto& [boneCount, curl] : kinds) {
        Twins pair{&spawn(boneCount, curl, true), &spawn(boneCount, curl, false), {}};
        for (const Ref<Transform>& bone : pair.carrying->Bones()) pair.carryingBones.push_back(bone.Get());
        twins.push_back(pair);
    }
    Transform& firstTip = *twins.front().carrying->GetTransform().FindDescendant("Tip");
    const std::vector<std::uint32_t> atRest = bits(twins[1].carryingBones);
    prey.SetPosition({1, 0.5f, 2.5f});

    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30) {
            for (TailAnimator* each : {twins[3].carrying, twins[3].alone}) {
                each->SetTarget(prey);
                each->SetReaching(true);
            }
        }
        for (std::size_t k = 0; k < twins.size(); ++k) {
            for (TailAnimator* each : {twins[k].carrying, twins[k].alone}) {
                Transform& root = each->GetTransform();
                // Each pair has its own pace, from 1.5 degrees a frame for the first to 5.5 for
                // the last, so a pose written to the wrong tail would not match its twin.
                root.SetPosition(root.Position() + Vec3(0.03f, 0, 0.01f * static_cast<float>(k)));
                root.SetRotation(root.Rotation() * AngleAxis(1.5f + static_cast<float>(k), kUp));
            }
        }
        Frames();
        // The first tip alone is read; the others' bones are looked at as they stand, without asking for them.
        firstTip.Position();
        for (const Twins& pair : twins) {
            std::vector<Transform*> aloneBones;
            for (const Ref<Transform>& bone : pair.alone->Bones()) aloneBones.push_back(bone.Get());
            ASSERT_EQ(bits(pair.carryingBones), bits(aloneBones)) << "frame " << frame;
        }
    }
    EXPECT_NE(bits(twins[1].carryingBones), atRest);
}

// The poses of a turned, swimming tail that waves, reaches and lets go, down to the last bit of each bone, with a bone
// that sits on its parent among them. The sum was taken from these poses as the tail first made them.
TEST_F(TailAnimatorTest, ItPosesEveryBoneToTheBitAsItAlwaysHas) {
    // C has no position of its own and so lies exactly on B, which leaves a stretch of zero length
    // without a direction.
    TailAnimator& listed = Spawn(R"({
        "rotation": [10, 30, 0],
        "components": {"TailAnimator": {"bones": ["A", "A/B", "A/B/C", "A/B/C/D", "A/B/C/D/E"], "tipCurl": 1}},
        "children": [{"name": "A", "children": [{"name": "B", "position": [0, 0, 1], "children": [{"name": "C",
            "children": [{"name": "D", "position": [0, 0.5, 1], "rotation": [0, 20, 0],
                "children": [{"name": "E", "position": [0, 0, 1.5]}]}]}]}]}]})")
                               .Require<TailAnimator>();
    std::uint64_t sum = 14695981039346656037u;
    // The multiplication wraps and follows each exclusive or, so the order of the values counts as
    // well as their bits: visiting bones or parts in another order gives another sum.
    const auto add = [&](float value) { sum = (sum ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u; };
    const auto addPoses = [&] {
        for (TailAnimator* each : {&tail, &listed}) {
            for (const Ref<Transform>& bone : each->Bones()) {
                const Vec3 position = bone->LocalPosition();
                const Quat rotation = bone->LocalRotation();
                for (const float part :
                     {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) {
                    add(part);
                }
            }
        }
    };
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 120) {
            ReachFor({1, 0.5f, 3});
            listed.SetTarget(prey);
            listed.SetReaching(true);
        }
        if (frame == 180) {
            tail.SetReaching(false);
            listed.SetReaching(false);
        }
        for (TailAnimator* each : {&tail, &listed}) {
            Transform& root = each->GetTransform();
            root.SetPosition(root.Position() + Vec3(0.02f, 0, 0.01f));
            root.SetRotation(root.Rotation() * AngleAxis(1.5f, kUp));
        }
        Frames();
        addPoses();
    }
    // A mismatch tells that some pose changed but not in which bone or frame; the single poses
    // have to be compared to find it.
    EXPECT_EQ(sum, 17500599288921151824u);
}

}  // namespace
}  // namespace zarv
