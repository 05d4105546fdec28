/*
 * Plays the companion Rizid through its cycle in a running game: available, called out to act
 * beside the creature, then home to rest until it is available again. The fixture marks its quest
 * as done and restarts, so a test begins with Rizid free. Tests mostly act through button presses,
 * warps and restarts, then read the state, timers and skills in Rizid's local data and the levels
 * held by its den. A summon needs the available state, so tests wait for that first. The helpers
 * look up the live objects at each call, because a restart replaces the running game.
 */
#include "engine/camera/camera.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/world_label.h"
#include "game/app/events/base_events.h"
#include "game/companions/building/rizid_building_screens.h"
#include "game/companions/companion/companion_manager.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/companions/companion/ui_rizid_summon_button.h"
#include "game/enemies/core/enemy.h"
#include "game/enemies/core/enemy_controller.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/persistence/repositories/r_data_companion.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

using namespace CompanionSystem;

// Seconds of rest and of action before any den upgrade. The den's own text agrees on the rest: 5M.
// 0S. is 300.
constexpr double kFirstCooldown = 300;
constexpr double kFirstAction = 20;

/// Rizid freed in the Deep Sea, with its den beside the home base.
class Companion : public DeepSeaTest {
protected:
    void SetUp() override { StartFreed(); }

    void StartFreed() {
        StartInTheDeepSea(13);
        // The quest is written to the save data and not played, so the restart is what brings the
        // game up with Rizid already free.
        Resolve<RDataMainQuest>().SetQuest("MainQuest_Rizid", true);
        Restart();
        Wait(1);
    }

    template <class T>
    static T& Resolve() {
        return FindInScenes<LifetimeScope>()->GetResolver().Resolve<T>();
    }
    // The lookup is dereferenced with no null check, so this and the helpers built on it need
    // Rizid's scene to be loaded.
    static RizidCompanion& Rizid() { return *FindInScenes<RizidCompanion>(); }
    static RizidLocalData& Data() { return Rizid().LocalData(); }
    static RizidStates State() { return Data().State.Value(); }
    static Vec3 Body() { return Data().agent.Body()->Position(); }
    static Vec3 Creature() { return PlayerController::GetPlayerPosition(); }
    static RizidBuildingController& Den() { return *FindInScenes<RizidBuildingController>(); }
    // Height is left out, so (0, -20, 0) and (3, -5, 4) are 5 apart.
    static float Horizontally(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
    static int Level(RizidBuildingUpgradeTypes type) { return Den().LocalData().GetUpgradeLevel(type); }

    /// Runs until Rizid is available; false when it does not come to that within the limit.
    bool WaitUntilAvailable(double limit = 10) {
        return game->RunUntil([] { return State() == RizidStates::Available; }, limit);
    }
    // This only presses the button. The change of state comes later, and the caller has to run the
    // game until it shows.
    void Summon() { Press("RizidButton/Ready"); }
    /// Somewhere open near the home base, away from the den.
    void GoOut() {
        // The offset of 8 and -6 puts the creature 10 units from the den over the ground, at the
        // den's own height.
        WarpTo(Den().GetTransform().Position() + Vec3(8, 0, -6));
        Wait(0.5);
    }

    /// Ashfall Reach, whose prey swim round the creature wherever it stops. The Deep Sea lies far along x from the
    /// Coral Sea, so its places are counted from its own middle.
    static Vec3 PreyWaters() { return Vec3(1000, -20, 0) + Vec3(-72, 0, 22); }

    /// The active prey nearest to the point, within `radius`.
    static std::vector<IEnemy*> PreyNear(Vec3 point, float radius) {
        // Matches are kept in the order the scenes give them, with no sorting by distance. The
        // list is empty when no prey is in reach, so a caller must check that before taking its
        // front.
        std::vector<IEnemy*> found;
        for (EnemyController* enemy : FindAllInScenes<EnemyController>()) {
            if (enemy->IsActive() && Horizontally(enemy->GetTransform().Position(), point) < radius)
                found.push_back(enemy);
        }
        return found;
    }
    static float Catch(IEnemy& enemy) { return enemy.GetLocalData().ui->GetRemainingCatchingFishDurationAsPercent(); }
};

TEST_F(Companion, ASummonCallsRizidBesideTheCreatureAndItsTimeUpSendsItHomeToRest) {
    ASSERT_TRUE(WaitUntilAvailable());
    ASSERT_TRUE(OnScreen("RizidButton/Ready"));
    EXPECT_TRUE(OnScreen("RizidButton/Hint")) << "the hint stays until the first summon";
    // The base point is read while Rizid still rests there, and serves again after the action to
    // tell that it came home.
    const Vec3 home = RizidBasePoint::Point->Get()->Position();
    EXPECT_LT(Horizontally(Body(), home), 0.5f);

    GoOut();
    Summon();
    ASSERT_TRUE(game->RunUntil([] { return Rizid().ActionStateName() == "Summon"; }, 2));
    Wait(0.1);
    // Beside the creature means within 2 units over the ground; the extra 0.01 is for rounding.
    EXPECT_LE(Horizontally(Body(), Creature()), 2.01f);
    EXPECT_NEAR(Body().y, Creature().y, 0.01f);
    EXPECT_FALSE(OnScreen("RizidButton/Hint"));
    EXPECT_EQ(Resolve<RDataRizid>().GetRizidUseCount(), 1);

    ASSERT_TRUE(game->RunUntil([] { return Data().ActionState.Value() != RizidActionStates::Summon; }, 3))
        << "it walks once the call has played";
    Wait(0.2);
    EXPECT_TRUE(OnScreen("Out/Time"));
    // This reference is used again at the end of the test, which works because no restart comes in
    // between.
    const auto& icons = FindInScenes<UIRizidSummonButton>()->SkillElements();
    ASSERT_EQ(icons.size(), 3U) << "one icon for each skill, made when Rizid was wired";
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_TRUE(icons[i]->GetObject().ActiveInHierarchy()) << "the skill icons show while Rizid is out";
        EXPECT_EQ(icons[i]->SkillInfo(), Data().config.skills[i].Get()) << "in the order of the skills";
    }

    // The limit is 35 seconds: the 20 of the action and 15 more for it to wind up.
    ASSERT_TRUE(game->RunUntil([] { return State() == RizidStates::Cooldown; }, kFirstAction + 15));
    EXPECT_LT(Horizontally(Body(), home), 0.5f) << "back at its base point";
    Wait(1.5);
    EXPECT_TRUE(OnScreen("RizidButton/Ready/Rest")) << "the button shows the rest";
    // A press while he rests summons nothing, and says when he is back.
    Press("RizidButton/Ready");
    Wait(0.3);
    EXPECT_EQ(State(), RizidStates::Cooldown);
    const std::vector<ScreenItem> items = QueryScreen();
    EXPECT_TRUE(std::ranges::any_of(items, [](const ScreenItem& item) {
        return item.path.find("/Toast/") != std::string::npos && item.text.starts_with("Rizid rests: back in ");
    })) << "no line says when he is back";
    EXPECT_FALSE(icons.front()->GetObject().ActiveInHierarchy()) << "and hides the skills";
    // The waits of 1.5 and 0.3 seconds would bring a running timer to about 298.2. The range of
    // 297.99 to 300.01 takes that, and also a timer that moves in whole seconds.
    EXPECT_NEAR(Data().cooldownDuration, kFirstCooldown - 1, 1.01);
}

TEST_F(Companion, StandingByRizidStepsOutFromUnderTheCreaturesBody) {
    ASSERT_TRUE(WaitUntilAvailable());
    const Vec3 home = Body();
    // The creature is put right on top of the resting Rizid, which must not step aside as it does
    // when it is out.
    WarpTo(home);
    Wait(2);
    EXPECT_LT(Horizontally(Body(), home), 0.1f) << "at rest it keeps to its base point";
    GoOut();
    Summon();
    ASSERT_TRUE(game->RunUntil([] { return Data().ActionState.Value() == RizidActionStates::Idle; }, 5));
    const double clearance = Data().config.BodyClearance();
    ASSERT_GT(clearance, 1);
    EXPECT_GE(Horizontally(Body(), Creature()), clearance - 0.3) << "the call beside the creature ends clear of it";

    // As a bite at the prey in the tentacles leaves it.
    Data().agent.agent->Warp(Creature() + Vec3(0.5f, 0, 0));
    Wait(2);
    EXPECT_EQ(Data().ActionState.Value(), RizidActionStates::Idle) << "it still stands by";
    // The step aside has to end in a band: at least the clearance less 0.3, yet nearer than the
    // follow distance. The warp left Rizid 0.5 from the creature, well inside a clearance that was
    // checked to be above 1.
    EXPECT_GE(Horizontally(Body(), Creature()), clearance - 0.3);
    EXPECT_LT(Horizontally(Body(), Creature()), Data().config.FollowDistance());
    EXPECT_GT(Body().x, Creature().x) << "on the side it stood on";
}

TEST_F(Companion, TheRestRunsOnWhileTheGameIsClosedAndAResumedActionLosesNoTime) {
    ASSERT_TRUE(WaitUntilAvailable());
    GoOut();
    Summon();
    ASSERT_TRUE(game->RunUntil([] { return Data().ActionState.Value() == RizidActionStates::Follow; }, 5));
    Wait(5);
    // The action's timer counts down, so it is read just before the game closes. More than 5
    // seconds must be left, or the action could end soon after the restart and the checks would
    // meet a rest instead.
    const double actionLeft = Data().actionDuration;
    ASSERT_GT(actionLeft, 5);

    const Vec3 savedAt = Body();
    Restart(600);
    Wait(0.5);
    EXPECT_EQ(State(), RizidStates::Action);
    EXPECT_NEAR(Data().actionDuration, actionLeft, 1.01) << "ten minutes closed take nothing off an action";
    EXPECT_LT(Horizontally(Body(), savedAt), 1) << "it goes on from where it was, with no second call";
    EXPECT_NE(Rizid().ActionStateName(), "Summon");
    ASSERT_TRUE(game->RunUntil([] { return State() == RizidStates::Cooldown; }, actionLeft + 15));

    // The rest that follows a resumed action is the den's, and a closed game counts against it.
    EXPECT_NEAR(Data().cooldownDuration, kFirstCooldown, 1.01);
    const double restLeft = Data().cooldownDuration;
    Restart(120);
    Wait(0.5);
    EXPECT_EQ(State(), RizidStates::Cooldown);
    // About 300 seconds less the 120 closed leave about 180. The slack of 5 takes in the half
    // second waited since the start.
    EXPECT_NEAR(Data().cooldownDuration, restLeft - 120, 5);

    // About 180 seconds of rest are left and 600 go by, so the rest ends while the game is closed.
    // The short limit of 3 seconds would catch a rest that started over.
    Restart(600);
    ASSERT_TRUE(WaitUntilAvailable(3)) << "closed for longer than the rest, it is ready at once";

    // After a resumed action the next summon still calls Rizid beside the creature.
    GoOut();
    Summon();
    ASSERT_TRUE(game->RunUntil([] { return Rizid().ActionStateName() == "Summon"; }, 2));
    Wait(0.1);
    EXPECT_LE(Horizontally(Body(), Creature()), 2.01f);
}

TEST_F(Companion, ARestAndAnActionPutAwayLiveThroughTheGameBeingKilled) {
    ASSERT_TRUE(WaitUntilAvailable());
    GoOut();
    Summon();
    ASSERT_TRUE(game->RunUntil([] { return Data().ActionState.Value() == RizidActionStates::Follow; }, 5));
    Wait(3);
    // The phone puts the game away, and later kills it without a quit.
    game->Away(1);
    const double actionLeft = Data().actionDuration;
    KillAndStart(600);
    EXPECT_EQ(State(), RizidStates::Action);
    // With 12 seconds left, anything from 9.99 to 12.01 passes. Taking off the 600 seconds that
    // the game was dead would have ended the action.
    EXPECT_NEAR(Data().actionDuration, actionLeft - 1, 1.01) << "the action goes on from where it was put away";

    ASSERT_TRUE(game->RunUntil([] { return State() == RizidStates::Cooldown; }, actionLeft + 15));
    Wait(5);
    game->Away(1);
    const double restLeft = Data().cooldownDuration;
    KillAndStart(120);
    EXPECT_EQ(State(), RizidStates::Cooldown);
    EXPECT_NEAR(Data().cooldownDuration, restLeft - 120, 5) << "the rest ran on while the game was dead";
}

TEST_F(Companion, EverySkillHurtsWhatItAimsAt) {
    ASSERT_TRUE(WaitUntilAvailable());
    ASSERT_EQ(Data().config.skills.size(), 3U);
    for (const Ref<RizidSkill>& skill : Data().config.skills) {
        // Out in the prey's waters, each skill is used on the nearest prey and must take some of its catch.
        SCOPED_TRACE(skill->GetObject().Name());
        ASSERT_TRUE(game->RunUntil([&] { return skill->IsUsable; }, 20));
        WarpTo(PreyWaters());
        Wait(2);
        std::vector<IEnemy*> prey;
        // The list is assigned inside the condition, so it still holds what the successful look
        // found, and taking its front below is valid.
        ASSERT_TRUE(game->RunUntil([&] { return !(prey = PreyNear(Creature(), 12)).empty(); }, 20));
        IEnemy& target = *prey.front();
        // The creature keeps its tentacles off the target, and Rizid starts beside it.
        const Vec3 at = target.GetTransform().Position();
        // Both warps use the one copied position, so the creature ends 16 units from that point
        // and Rizid 1.5, even if the target swims on.
        WarpTo(at + Vec3(16, 0, 0));
        Data().agent.agent->Warp(at + Vec3(1.5f, 0, 0));
        // The skill is run directly, with no summon, so Rizid's own search for prey has not chosen
        // a target and the test has to set one first.
        Data().CurrentEnemy = &target;
        Task<CompanionSkillStatus> use = skill->Execute({});
        bool hurt = false;
        ASSERT_TRUE(game->RunUntil(
            [&] {
                const float left = Catch(target);
                // The flag stays set once a lower reading is seen: 100, 80, 100 still counts as
                // hurt. A reading of 0 does not count by itself.
                hurt = hurt || (left > 0 && left < 99);
                return use.IsDone();
            },
            20));
        EXPECT_EQ(use.Result(), CompanionSkillStatus::Succeeded);
        EXPECT_TRUE(hurt) << "its catch bar went down";
        // Progress is a share of the whole cooldown. For a cooldown of 10 the expected value is
        // 0.1, so it has only just begun to fill again.
        EXPECT_FLOAT_EQ(skill->CooldownProgressPercentage, 1 / skill->skillCooldown) << "its cooldown starts again";
    }
}

// Rizid's bites and the claws' strikes among the prey: each snap is drawn over the world, and the numbers that fly
// from it stand clear of it, wherever their scatter sends them.
TEST_F(Companion, TheNumbersOfTheBitesStandClearOfTheirSnaps) {
    ASSERT_TRUE(WaitUntilAvailable());
    WarpTo(PreyWaters());
    Wait(2);
    Summon();
    int numbersBesideASnap = 0;
    // Twenty seconds in steps of 0.05 give about 400 looks at the screen, enough to meet snaps and
    // numbers that show only briefly.
    for (double played = 0; played < kFirstAction; played += 0.05) {
        Wait(0.05);
        const Camera& camera = *Camera::Main();
        std::vector<std::pair<Vec2, float>> snaps;
        for (ParticleSystem* effect : FindAllInScenes<ParticleSystem>()) {
            const LabelKeepOut* keepOut = effect->GetObject().Find<LabelKeepOut>();
            // Other effects are passed over before the assertion, because only a bite that is
            // emitting must carry a keep-out.
            if (effect->GetObject().Name() != "RizidBite" || !effect->IsEmitting()) continue;
            ASSERT_TRUE(keepOut) << "a snap keeps the numbers off";
            const Vec3 middle = effect->GetTransform().Position();
            const Vec2 centre = Screen::Flip(camera.WorldToScreenPoint(middle));
            // The keep-out radius is in world units. Projecting a second point that far to the
            // camera's right turns it into pixels: a centre at x 400 and an edge at x 460 give a
            // ring of 60.
            const Vec3 edge = middle + camera.GetTransform().Right() * keepOut->Radius();
            snaps.emplace_back(centre, glm::distance(Screen::Flip(camera.WorldToScreenPoint(edge)), centre));
        }
        if (snaps.empty()) continue;
        for (const ScreenItem& item : QueryScreen()) {
            if (!item.text.ends_with(" HP")) continue;
            ++numbersBesideASnap;
            for (const auto& [centre, ring] : snaps) {
                // Clamping the centre to the text's rectangle gives the rectangle's nearest point.
                // For a centre of (100, 100) and a text over x 150 to 190 and y 90 to 110 that is
                // (150, 100), 50 pixels away, which passes for a ring of up to 51. A centre inside
                // the text gives 0 and fails for a ring above 1.
                EXPECT_GE(glm::distance(glm::clamp(centre, item.pixels.min, item.pixels.max), centre), ring - 1)
                    << item.text << " lies on a snap at " << played << " s";
            }
        }
    }
    // Without this, a run in which no number ever appeared beside a snap would pass with nothing
    // compared.
    EXPECT_GT(numbersBesideASnap, 0) << "bites were seen with their numbers";
}

// Only the first skill of the list is ever used by Rizid's own attacks, so each is put first in turn and Rizid is
// called out among the prey to use it on its own.
TEST_F(Companion, WhicheverSkillComesFirstIsTheOneRizidHurtsItsTargetWith) {
    std::vector<std::string> names;
    // Names are kept and not the skills themselves, because each round ends in a restart, after
    // which the list is fetched again and searched by name.
    for (const Ref<RizidSkill>& skill : Data().config.skills) names.push_back(skill->GetObject().Name());
    ASSERT_EQ(names.size(), 3U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<Ref<RizidSkill>>& list = Data().config.skills;
        const auto found =
            std::ranges::find_if(list, [&](const Ref<RizidSkill>& one) { return one->GetObject().Name() == name; });
        ASSERT_NE(found, list.end());
        // Only the part up to the found skill turns, so the others keep their order: A, B, C
        // becomes C, A, B when C is wanted, and B, A, C when B is.
        std::rotate(list.begin(), found, std::next(found));
        const Ref<RizidSkill> used = list.front();
        ASSERT_TRUE(WaitUntilAvailable());
        // All the skills must be ready before the summon. The check at the end that the others are
        // still usable means nothing if one was cooling down already.
        ASSERT_TRUE(game->RunUntil(
            [&] { return std::ranges::all_of(list, [](const Ref<RizidSkill>& one) { return one->IsUsable; }); }, 20));
        WarpTo(PreyWaters());
        Wait(2);
        Summon();
        ASSERT_TRUE(game->RunUntil(
            [&] {
                // The first skill was usable before the summon, so finding it unusable during an
                // attack on a target shows that the attack has begun with it.
                return Data().ActionState.Value() == RizidActionStates::Attack && Data().CurrentEnemy &&
                       !used->IsUsable;
            },
            kFirstAction))
            << "Rizid goes for the prey with the skill that comes first";
        // The creature swims off, so that whatever the target loses from now on is Rizid's doing.
        const Ref<IEnemy> target = Data().CurrentEnemy;
        WarpTo(target->GetTransform().Position() + Vec3(16, 0, 0));
        float before = Catch(*target);
        float biggestBite = 0;
        EXPECT_TRUE(game->RunUntil(
            [&] {
                // The target may leave the world in the middle of the attack. The run then stops
                // before its catch is read, and the biggest bite seen so far stands.
                if (!IsOutInTheWorld(target)) return true;
                const float left = Catch(*target);
                // This keeps the largest drop between two looks: readings of 100, 90, 95, 80 give
                // 15. A rise never lowers the result, but the next drop is measured from it.
                biggestBite = std::max(biggestBite, before - left);
                before = left;
                return Data().ActionState.Value() != RizidActionStates::Attack;
            },
            15))
            << "the attack comes to an end";
        EXPECT_GT(biggestBite, 0) << "its target lost some of its catch";
        EXPECT_LT(used->CooldownProgressPercentage, 0.5f) << "and the skill cools down again";
        for (const Ref<RizidSkill>& other : list) {
            if (other != used) EXPECT_TRUE(other->IsUsable) << other->GetObject().Name() << " was never used";
        }
        // Home to rest, and ready again after a long closed game.
        ASSERT_TRUE(game->RunUntil([] { return State() == RizidStates::Cooldown; }, kFirstAction + 15));
        // The game is closed for 360 seconds against a rest of 300, so the next round finds Rizid
        // available.
        Restart(kFirstCooldown + 60);
        Wait(1);
    }
}

TEST_F(Companion, PreyThatStreamsAwayInTheMiddleOfAnAttackSendsRizidBackToTheCreature) {
    ASSERT_TRUE(WaitUntilAvailable());
    WarpTo(PreyWaters());
    Wait(2);
    Summon();
    ASSERT_TRUE(game->RunUntil(
        [] { return Data().ActionState.Value() == RizidActionStates::Attack && Data().CurrentEnemy; }, 15))
        << "Rizid goes for the prey around the creature";

    // The creature swims off to the far side of the Hearth, and the prey's waters are put away with the prey that
    // Rizid is still after.
    const Ref<IEnemy> chased = Data().CurrentEnemy;
    // From 8 units off Rizid still has to close in, so its skill has not started when the prey
    // goes. The check below that the skill is still usable depends on that.
    Data().agent.agent->Warp(chased->GetTransform().Position() + Vec3(8, 0, 0));
    WarpTo(Vec3(1000, -20, 0) + Vec3(66, 0, 42));
    // No wait stands between the warp and this check, so the prey must already be put away when
    // WarpTo returns.
    ASSERT_FALSE(chased->GetSceneObject().ActiveInHierarchy()) << "the prey is back in its pool";
    ASSERT_TRUE(game->RunUntil([] { return Data().ActionState.Value() != RizidActionStates::Attack; }, 0.5))
        << "Rizid gives up the chase at once";
    EXPECT_TRUE(Data().config.skills.front()->IsUsable) << "a chase given up costs no cooldown";
    EXPECT_EQ(State(), RizidStates::Action);
    const Vec3 givenUpAt = Body();
    Wait(2);
    // Both distances are measured to where the creature is now, so the check compares Rizid's two
    // positions only.
    EXPECT_LT(Horizontally(Body(), Creature()), Horizontally(givenUpAt, Creature())) << "and swims after the creature";
}

TEST_F(Companion, TheDenSellsRizidsUpgradesAndACheaperRestShortensTheRunningOne) {
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::Damage), 0);
    // The level can be read from the den and through the manager. Both are checked before and
    // after the purchases, to show that they keep in step.
    EXPECT_EQ(CompanionManager::GetRizidStatLevel(RizidBuildingUpgradeTypes::Damage), 0);
    ASSERT_TRUE(WaitUntilAvailable());
    GoOut();
    Summon();
    // Rizid is sent out and home again first, because the purchase below has to meet a rest that
    // is already running.
    ASSERT_TRUE(game->RunUntil([] { return State() == RizidStates::Cooldown; }, kFirstAction + 15));

    Earn(CurrencyType::c_deep_bone, 10'000'000);
    Earn(CurrencyType::c_pearl, 10'000);
    WarpTo(Den().GetTransform().Position());
    Wait(1.5);
    EXPECT_TRUE(OnScreen("WorldButton/Button/Hint")) << "something can be bought";
    Press("WorldButton/Button");
    Wait(1);
    EXPECT_TRUE(OnScreen("Rizid rests for")) << "the den shows the rest under way";
    EXPECT_TRUE(OnScreen("REST FROM 5M. 0S. TO 4M. 30S."));
    EXPECT_TRUE(OnScreen("DAMAGE FROM 10 TO 15"));
    EXPECT_TRUE(OnScreen("LEVEL 0/5"));

    const double restLeft = Data().cooldownDuration;
    const double bones = Wallet(CurrencyType::c_deep_bone);
    Press("Cooldown/Buy");
    Wait(0.2);
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::CooldownDuration), 1);
    EXPECT_DOUBLE_EQ(Wallet(CurrencyType::c_deep_bone), bones - 15000);
    // The first level brings the rest from 300 to 270, and the same 30 comes off what is left of
    // the running one: 297 becomes about 267.
    EXPECT_NEAR(Data().cooldownDuration, restLeft - 30, 1.01) << "the running rest moves with the upgrade";
    EXPECT_DOUBLE_EQ(CompanionManager::GetRizidStats(RizidBuildingUpgradeTypes::CooldownDuration), 270);

    // The comma makes the press and the wait one loop body, so a purchase gets 0.2 seconds to go
    // through before the next press. Five of them fill the line from 0/5.
    for (int level = 0; level < 5; ++level) Press("Damage/Buy"), Wait(0.2);
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::Damage), 5);
    EXPECT_EQ(CompanionManager::GetRizidStatLevel(RizidBuildingUpgradeTypes::Damage), 5);
    EXPECT_TRUE(OnScreen("DAMAGE BY 45 (MAX)")) << "no row past the table is read";
    EXPECT_FALSE(OnScreen("Damage/Buy")) << "a maxed line sells nothing";

    // The levels are read once more after a restart, to show that the purchases were saved.
    Restart();
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::Damage), 5);
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::CooldownDuration), 1);
}

TEST_F(Companion, ASaveThatLacksALineGetsItAtLevelZeroSoThatBuyingItRaisesALevel) {
    // An older save, from before the den sold its durations.
    *CompanionManager::GetBuildingData(Companions::Rizid)->upgrades = {{RizidBuildingUpgradeTypes::Damage, 2, 21}};
    // The list was cut to its Damage line in the running game only. The restart makes it go
    // through the save, and the missing lines are expected once it is loaded.
    Restart();
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::Damage), 2);
    const auto& upgrades = *CompanionManager::GetBuildingData(Companions::Rizid)->upgrades;
    ASSERT_EQ(upgrades.size(), 3U);
    EXPECT_EQ(upgrades[1].type, RizidBuildingUpgradeTypes::ActionDuration);
    EXPECT_EQ(upgrades[1].level, 0);
    // The line that was added holds the value of level zero, the same 20 as kFirstAction, and
    // buying one level takes it to 25.
    EXPECT_DOUBLE_EQ(upgrades[1].value, 20);

    Earn(CurrencyType::c_deep_bone, 1'000'000);
    Earn(CurrencyType::c_pearl, 1'000);
    WarpTo(Den().GetTransform().Position());
    Wait(1.5);
    Press("WorldButton/Button");
    Wait(1);
    Press("Action/Buy");
    Wait(0.2);
    EXPECT_EQ(Level(RizidBuildingUpgradeTypes::ActionDuration), 1);
    EXPECT_DOUBLE_EQ(CompanionManager::GetRizidStats(RizidBuildingUpgradeTypes::ActionDuration), 25);
}

TEST_F(Companion, FreeingRizidShowsItsThanksAndThenWhereItsButtonIs) {
    // The quest was marked as done without being played, so the event is raised by hand to bring
    // up the messages.
    EventManager::Base::OnRizidCompleted.Invoke();
    Wait(3);
    ASSERT_TRUE(OnScreen("You freed me! I'm Rizid, and I owe you one. From now on I swim with you."));
    // The second message is looked for only after the first has been dismissed.
    Press("Dismiss");
    Wait(3);
    ASSERT_TRUE(OnScreen("Press my button whenever I'm rested, and I'll come and bite whatever you hunt!"));
    EXPECT_TRUE(OnScreen("RizidSpeech/Hand/Glove")) << "the second message points at the button";
}

}  // namespace
}  // namespace zarv
