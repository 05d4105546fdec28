/*
 * Checks the cooldown of a skill in running time and across a closed game. The helper spawns a
 * skill and records the progress of each update it announces, so the tests can compare steps with
 * the seconds that have passed. The last test works on plain numbers and date texts alone.
 */
#include "engine/core/date_time.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/companions/companion/rizid_skills.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using namespace CompanionSystem;

class RizidCooldown : public EngineTest {
protected:
    /// A skill with that cooldown, whose every step is noted.
    RizidBiteAttack& Skill(double seconds) {
        Object& object =
            Spawn(fmt::format(R"({{ "components": {{ "RizidBiteAttack": {{ "skillCooldown": {} }} }} }})", seconds));
        RizidBiteAttack& skill = object.Require<RizidBiteAttack>();
        skill.SetLocalData(localData);
        // Subscribed before any cooldown starts, because StartCooldown announces its first step at
        // once.
        RizidEvents::OnSkillStateUpdated.Add(
            &skill, [this](RizidSkill& updated) { steps.push_back(updated.CooldownProgressPercentage); });
        return skill;
    }

    RizidLocalData localData;
    std::vector<float> steps;
};

TEST_F(RizidCooldown, ASkillFillsOncePerSecondAndIsUsableWhenTheLastStepHasPassed) {
    RizidBiteAttack& skill = Skill(2.5);
    skill.StartCooldown();
    EXPECT_THAT(steps, testing::ElementsAre(testing::FloatEq(0.4f))) << "the first step shows at once";
    Seconds(2.9);
    // Each step adds 1 / 2.5 = 0.4, at 0, 1 and 2 seconds, so the last one passes 1. The skill
    // becomes usable only when that step's second is over, at 3 seconds and not at 2.5.
    EXPECT_THAT(steps, testing::ElementsAre(testing::FloatEq(0.4f), testing::FloatEq(0.8f), testing::FloatEq(1.2f)));
    EXPECT_FALSE(skill.IsUsable);
    Seconds(0.2);
    EXPECT_TRUE(skill.IsUsable);
}

TEST_F(RizidCooldown, ARestartBeginsAgainAndADisposeStopsWithoutMakingItUsable) {
    RizidBiteAttack& skill = Skill(3);
    skill.StartCooldown();
    Seconds(1.5);
    skill.StartCooldown();
    // Four seconds after the first start, which would have ended at 3. The restart at 1.5 moves
    // the end to 4.5, which the next 0.6 seconds pass.
    Seconds(2.5);
    EXPECT_FALSE(skill.IsUsable) << "the first cooldown ended without making it usable";
    Seconds(0.6);
    EXPECT_TRUE(skill.IsUsable);

    // Still true from the cooldown above, so it is cleared to make the last check mean something.
    skill.IsUsable = false;
    skill.StartCooldown();
    skill.Dispose();
    Seconds(4);
    EXPECT_FALSE(skill.IsUsable);
}

TEST_F(RizidCooldown, ASkillWithoutCooldownIsUsableAtOnceAndAnnouncesNothing) {
    RizidBiteAttack& skill = Skill(0);
    skill.StartCooldown();
    Frames(2);
    EXPECT_TRUE(skill.IsUsable);
    EXPECT_TRUE(steps.empty());
}

TEST_F(RizidCooldown, TheTimeClosedComesOffTheRestInWholeSeconds) {
    // Taken once, so that all exit times are measured from the same moment.
    const DateTime now = DateTime::Now();
    const auto exitedAgo = [&](double seconds) {
        return now.AddSeconds(-seconds).ToString(RizidDataHandler::kExitTimePattern);
    };
    struct Case {
        double left;
        std::string exit;
        double expected;
    };
    // The rest is what was left minus the time closed, never below 0. In the last case the text
    // drops the fraction of a time 10.7 seconds back, so 11 seconds come off the 100.
    const std::vector<Case> cases = {
        {900, exitedAgo(600), 300},                   // ten minutes closed with fifteen left
        {900, exitedAgo(3600), 0},                    // closed for longer than the rest
        {900, exitedAgo(-3600), 4500},                // the clock set back an hour lengthens it
        {900, "no date at all", 900},                 // a text that is no date takes nothing off
        {100, now.AddSeconds(-10.7).ToString(), 89},  // the exit time keeps only its whole seconds
    };
    for (const Case& c : cases) {
        // A copy, because the handler changes its argument in place.
        double cooldown = c.left;
        RizidDataHandler::UpdateCooldownOnLogin(cooldown, c.exit);
        EXPECT_DOUBLE_EQ(cooldown, c.expected) << c.exit;
    }
}

}  // namespace
}  // namespace zarv
