#include "engine/animation/sight_pose.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/animation/idle_motion.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using SightPoseTest = EngineTest;

/// A transform's local pose bit for bit, so that -0 and 0, or two nearby roundings, tell apart.
std::array<std::uint32_t, 10> Bits(const Transform& transform) {
    const Vec3 position = transform.LocalPosition();
    const Quat turn = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    const std::array<float, 10> all{position.x, position.y, position.z, turn.w,  turn.x,
                                    turn.y,     turn.z,     scale.x,    scale.y, scale.z};
    return std::bit_cast<std::array<std::uint32_t, 10>>(all);
}

// What only draws is posed for a frame that may show it: well outside the camera's sight its motion keeps time but
// its transform stays, and it takes the very pose of the frame when a view that may show it is gathered, when the
// camera comes near or when its motion is switched off. What carries anything else is posed in every frame.
TEST_F(SightPoseTest, WhatOnlyDrawsIsPosedWhenItMayBeSeen) {
    struct Motion {
        const char* name;
        /// On the object; `{}` stands for the components of the moved part "Arm".
        const char* root;
        const char* arm;
    };
    const Motion motions[] = {
        {"animator",
         R"("Animator": { "controller": { "layers": [{ "states": [{ "name": "Wave", "clip": { "length": 1.3, "loop": true,
            "tracks": [{ "path": "Arm", "position": [[0, 0, 0, 0], [0.6, 0.3, 1.7, 0]],
                         "rotation": [[0, 0, 0, 0], [0.9, 10, 40, 5]], "scale": [[0, 1, 1, 1], [0.5, 1.2, 0.9, 1.1]] }] } }] }] } })",
         ""},
        {"idle motion", "",
         R"(, "IdleMotion": { "bob": 0.3, "spin": [0, 40, 0], "sway": [0, 0, 3], "pulse": 0.1, "period": 1.3 })"},
    };
    for (const Motion& motion : motions) {
        Object& camera = Spawn(R"({ "components": { "Camera": {} } })");
        const auto spawn = [&](const char* carried) -> Transform& {
            return *Spawn(fmt::format(R"({{ "position": [1000, 0, 0], "components": {{ {} }},
                "children": [{{ "name": "Arm", "position": [1, 0, 0], "components": {{ "SpriteRenderer": {{}} {} }},
                                "children": [{{ "name": "Hand", "components": {{ {} }} }}] }}] }})",
                                      motion.root, motion.arm, carried))
                        .GetTransform()
                        .FindChild("Arm");
        };
        Transform& drawn = spawn(R"("SpriteRenderer": {})");
        Transform& carrying = spawn(R"("IdleMotion": {})");
        const auto rest = Bits(drawn);
        View view;

        Frames(40);
        EXPECT_NE(Bits(carrying), rest) << motion.name;
        EXPECT_EQ(Bits(drawn), rest) << motion.name;
        SightPose::PoseAllInSight(view);
        EXPECT_EQ(Bits(drawn), rest) << motion.name;
        view.position = {1000, 0, -100};
        SightPose::PoseAllInSight(view);
        EXPECT_EQ(Bits(drawn), Bits(carrying)) << motion.name;

        camera.GetTransform().SetPosition({1000, 0, -100});
        for (int frame = 0; frame < 20; ++frame) {
            Frames(1);
            ASSERT_EQ(Bits(drawn), Bits(carrying)) << motion.name << " at " << frame;
        }
        camera.GetTransform().SetPosition({0, 0, 0});
        Frames(25);
        EXPECT_NE(Bits(drawn), Bits(carrying)) << motion.name;
        for (const ComponentSlot& slot : drawn.GetObject().Components()) {
            if (auto* idle = dynamic_cast<IdleMotion*>(slot.component.get())) idle->SetEnabled(false);
        }
        if (auto* animator = drawn.Parent()->GetObject().Find<Animator>()) animator->SetEnabled(false);
        EXPECT_EQ(Bits(drawn), Bits(carrying)) << motion.name;
        Destroy(camera);
    }
}

}  // namespace
}  // namespace zarv
