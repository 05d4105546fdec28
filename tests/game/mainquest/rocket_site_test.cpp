/*
 * Watches the rocket grow as modules arrive: its parts, the ropes to the panels and the number of
 * unlocked panels are read from the scene and compared with one expected stage. The modules are
 * wallet currencies, and ModuleArrived is called after they are earned. Stages are checked again
 * after a restart, because the scene then has to be rebuilt from saved data without the arrival
 * being played.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/app/events/base_events.h"
#include "game/economy/stats/stat_manager.h"
#include "game/persistence/repositories/control_panel_entries.h"
#include "support/rocket_test.h"

namespace zarv {
namespace {

using enum CurrencyType;

class RocketSiteTest : public RocketTest {
protected:
    // A part counts once it has nearly its full size, so one that is still growing is not yet
    // included.
    static int PartsShown() {
        int shown = 0;
        for (int part = 0; part < 5; ++part) {
            shown += PartOf(Rocket(), fmt::format("Part{}", part)).GetTransform().LocalScale().x > 0.99f;
        }
        return shown;
    }

    /// A letter for each: '-' hidden, 'g' green, 'd' the grey of a module that is done.
    static std::string Ropes() {
        std::string ropes;
        for (int index = 0; index < 4; ++index) {
            const Object& rope = PartOf(Rocket(), fmt::format("Rope{}", index));
            const Color color = rope.Require<MeshRenderer>().GetMaterial().color;
            // Hidden is tested first, since a rope that is not active still has a colour. Green is
            // recognised by outweighing blue.
            ropes += !rope.ActiveSelf() ? '-' : color.g > color.b ? 'g' : 'd';
        }
        return ropes;
    }

    static int PanelsUnlocked() {
        return static_cast<int>(
            std::ranges::count_if(Rocket().Panels(), [](auto& panel) { return panel->IsPanelActive(); }));
    }
};

TEST_F(RocketSiteTest, EachModuleAddsAPartAndASurplusOneChangesNothing) {
    struct Stage {
        CurrencyType module;
        int parts;
        std::string ropes;
        int panels;
    };
    Start();
    EXPECT_EQ(std::tuple(PartsShown(), Ropes(), PanelsUnlocked()), std::tuple(1, "g---", 1));
    // The fourth module adds a part and greys the last rope, but there is no fifth panel to
    // unlock. The final stage repeats it to show that a surplus module has no effect.
    for (const Stage& stage : {Stage{mq_submarine_0_v104, 2, "dg--", 2}, Stage{mq_submarine_1_v104, 3, "ddg-", 3},
                               Stage{mq_submarine_2_v104, 4, "dddg", 4}, Stage{mq_submarine_3_v104, 5, "dddd", 4},
                               Stage{mq_submarine_3_v104, 5, "dddd", 4}}) {
        const auto expected = std::tuple(stage.parts, stage.ropes, stage.panels);
        Earn(stage.module, 1);
        Rocket().ModuleArrived();
        // The arrival is given time to finish before sizes are read and before the camera must be
        // back at priority 0.
        Wait(2.5);
        EXPECT_EQ(std::tuple(PartsShown(), Ropes(), PanelsUnlocked()), expected);
        EXPECT_EQ(PartOf(Rocket(), "Camera").Require<VirtualCamera>().Priority(), 0);
        Restart();
        EXPECT_EQ(std::tuple(PartsShown(), Ropes(), PanelsUnlocked()), expected);
    }
}

TEST_F(RocketSiteTest, AWholeRocketIsCompletedOnceByItsButton) {
    Start();
    const Vec3 reach = Rocket().GetTransform().Position() - kForward * 7.f;
    WarpTo(reach);
    Wait(1);
    EXPECT_TRUE(OnScreen("0/4"));
    EXPECT_FALSE(CanPress("Finish"));

    for (const Ref<ControlPanelController>& panel : Rocket().Panels()) Earn(panel->Type(), 1);
    Rocket().ModuleArrived();
    Wait(4);
    int completions = 0;
    // The listener is added after the modules have arrived, so the single count comes from the
    // button and not from the last arrival.
    EventManager::Base::OnRocketCompleted.Add(&Rocket(), [&] { ++completions; });
    Press("Finish");
    EXPECT_EQ(completions, 1);

    Restart();
    WarpTo(reach);
    Wait(1);
    EXPECT_TRUE(Rocket().IsCompletionSaved());
    EXPECT_FALSE(CanPress("Finish"));
    EXPECT_TRUE(OnScreen("4/4")) << "the full bar takes the button's place";
    EXPECT_FALSE(PartOf(Rocket(), "YellowExclamation").ActiveSelf()) << "nothing is left to do at the rocket";
}

TEST_F(RocketSiteTest, AnOldSaveGetsItsMissingModuleAndBonusOnce) {
    Start();
    const double speed = StatManager::GetStatByName(StatName::MoveSpeed).Value();
    // The record has all its flags set while no module has been earned, which is the state that
    // the next start has to make good.
    FindOrAddPanel("Ruddler").controlPanelDetails = std::make_shared<ControlPanelDetails>(true, true, true, true);
    // A second restart would show a repeated gift as 2 modules, or a repeated bonus as 1.05
    // squared, about 1.1025 times the speed.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        Wait(3);
        EXPECT_EQ(Wallet(mq_submarine_0_v104), 1);
        EXPECT_EQ(PartsShown(), 2);
        EXPECT_NEAR(StatManager::GetStatByName(StatName::MoveSpeed).Value(), speed * 1.05, 1e-4);
    }
}

}  // namespace
}  // namespace zarv
