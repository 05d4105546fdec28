/*
 * Exercises the framework's base behaviour, singletons, logger, project properties and timed
 * calls. Small types declared at the top stand in for game code, and the tests observe them
 * through counters, trace strings or the captured log. Several results depend on order: properties
 * count after they are applied, waits end in an update, and Restart clears state that would
 * otherwise last for the whole run. Taking log entries also removes them, which separates one
 * phase of a test from the next.
 */
#include "game/framework/r_behaviour.h"

#include "engine/scene/scene.h"
#include "game/framework/project_properties.h"
#include "game/framework/r_log.h"
#include "game/framework/singleton.h"
#include "game/framework/time_methods.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Its coroutine adds one to the caller's counter after the wait, so the counter must outlive every
// wait that can still end.
struct EarlyBird : RBehaviour {
    Task<> CountWhenReady(int* starts) {
        co_await WaitForSystemUpAndRunning();
        ++*starts;
    }
};

struct Lighthouse : Singleton<Lighthouse> {};
struct Tides : SingletonSelfCreator<Tides> {};

// A named type is needed because the logger prints the calling type in front of the message.
struct Loader {
    static void Complain() {
        RLog::Warning("Low memory", Color::Hex(0xFF0000), true);
        // Doubled braces collapse to one pair, while {0} stays as it is when no arguments are
        // passed.
        RLog::Info("{{x}} {0}");
    }
};

using FrameworkTest = EngineTest;

TEST_F(FrameworkTest, AReadinessWaitEndsAtAnUpdateAndNeverForADestroyedObject) {
    int starts = 0;
    auto& doomed = Object::Create("Doomed").Add<EarlyBird>();
    doomed.CountWhenReady(&starts).Forget();
    // Destroyed while its wait is pending. If that wait could still end, the final count would be
    // 2.
    Destroy(doomed.GetObject());
    Frames(2);
    GlobalProjectProperties::SetSystemUpAndRunning(true);
    Object::Create("Patient").Add<EarlyBird>().CountWhenReady(&starts).Forget();
    // The flag is already true, yet the wait does not finish within the call; it takes an update.
    EXPECT_EQ(starts, 0);
    Frames();
    EXPECT_EQ(starts, 1);
    Restart();
    EXPECT_FALSE(GlobalProjectProperties::SystemUpAndRunning());
}

TEST_F(FrameworkTest, FmapClampsAndSurvivesEmptyAndInvertedRanges) {
    EXPECT_EQ(RBehaviour::Fmap(5.f, 0, 10, 2, 4), 3);
    EXPECT_EQ(RBehaviour::Fmap(30.f, 0, 10, 2, 4), 4);
    // With an empty source range the mapping is a step: 5 gives the lower bound 2, and anything
    // above, such as 6, the upper bound 4.
    EXPECT_EQ(RBehaviour::Fmap(5.f, 5, 5, 2, 4), 2);
    EXPECT_EQ(RBehaviour::Fmap(6.f, 5, 5, 2, 4), 4);
    // The float overload accepts inverted target bounds and returns the first; the double overload
    // throws. The f suffix decides which one is tested.
    EXPECT_EQ(RBehaviour::Fmap(5.f, 0, 10, 1, 0), 1);
    EXPECT_THROW(RBehaviour::Fmap(5.0, 0, 10, 1, 0), ArgumentError);
}

TEST_F(FrameworkTest, ACopyUnderARootLosesTheOriginalsPose) {
    Object& original = Object::Create("Shell");
    original.GetTransform().SetLocalPosition(Vec3(5));
    original.GetTransform().SetLocalScale(Vec3(2));
    const Object& root = Object::Create("Root");
    const Transform& copy = RBehaviour::Instantiate(original, root).GetTransform();
    EXPECT_EQ(copy.Parent(), &root.GetTransform());
    EXPECT_EQ(copy.LocalPosition(), Vec3(0));
    EXPECT_EQ(copy.LocalScale(), Vec3(1));
    EXPECT_TRUE(copy.GetObject().ActiveInHierarchy());
}

TEST_F(FrameworkTest, SingletonsAreFoundOrMadeAndAMadeOneEndsWithAnyOfItsKind) {
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    const Lighthouse& placed = Object::Create("Lighthouse").Add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), &placed);

    const Tides* made = Tides::Instance();
    EXPECT_EQ(made->GetObject().Name(), "Tides");
    EXPECT_EQ(Tides::Instance(), made);
    // Destroying a second Tides ends the kind although the first still exists. Instance() then
    // warns and returns null until a restart.
    Destroy(Object::Create("Duplicate").Add<Tides>());
    Frames();
    EXPECT_EQ(Tides::Instance(), nullptr);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Tides' already destroyed. Returning null.")));
    Restart();
    EXPECT_NE(Tides::Instance(), nullptr);
}

TEST_F(FrameworkTest, TheLoggerNamesItsCallerAndObeysTheProjectsMask) {
    Loader::Complain();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("<b>Loader: <color='#FF0000'>Low memory</color></b>"));
    WriteContent("config/Project Properties.json", R"({"saveMethod": "OnPause", "showLogsFlag": ["Info", "Error"]})");
    // The written file has no effect before this call. Its mask leaves out Warning, so the second
    // complaint shows just its info line.
    GlobalProjectProperties::ApplyProperties();
    EXPECT_EQ(GlobalProjectProperties::SaveMethod(), SaveMethod::OnPause);
    // Drops the infos collected so far, so that the last check sees those of the second complaint
    // alone.
    log.TakeInfos();
    Loader::Complain();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre());
    EXPECT_THAT(log.TakeInfos(), ElementsAre("Loader: {x} {0}"));
}

TEST_F(FrameworkTest, ACountdownWithoutASourceTicksPastItsTotalAndFinishes) {
    std::vector<float> ticks;
    TimeMethods::Countdown([&] { ticks.push_back(-1); }, [&](float counted) { ticks.push_back(counted); }, 2.5f, 1,
                           true, CancellationToken());
    // The tick for 0 comes within the call, before time has passed. With steps of 1 and a total of
    // 2.5, the last tick is 3, followed by the finish, marked -1.
    EXPECT_THAT(ticks, ElementsAre(0));
    Seconds(3.1);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2, 3, -1));
}

TEST_F(FrameworkTest, DelaysEndWithTheirObjectOrAnyUnloadAndMayIgnoreTheTimeScale) {
    std::string trace;
    Object& doomed = Object::Create("Doomed");
    Object& survivor = Object::Create("Survivor");
    TimeMethods::CallMethodWithDelay([&] { trace += "doomed"; }, 0.5f, doomed, true);
    TimeMethods::CallMethodWithDelay([&] { trace += "u"; }, 0.5f, survivor, true);
    TimeMethods::CallMethodContinuously([&] { trace += "."; }, 0.4f, survivor);
    Destroy(doomed);
    // At scale 0 the realtime delay still fires its "u", while the repeating call stands still.
    // The next second at scale 1 brings two dots, at 0.4 and 0.8.
    Time::SetScale(0);
    Seconds(1);
    Time::SetScale(1);
    Seconds(1);
    // An unload of any scene ends the repeating call, even though its object survives. The "r" is
    // scheduled afterwards and so still arrives.
    Scenes::OnUnloaded.Invoke("Elsewhere");
    TimeMethods::CallMethodRealtime([&] { trace += "r"; }, 0.5f, survivor);
    Seconds(1);
    EXPECT_EQ(trace, "u..r");
}

TEST_F(FrameworkTest, ABuiltLineGoesToTheLogOfItsType) {
    LogBuilder("Low memory").SetLogType(LogType::Warning).SetColor(LogColor::Green).Bold().Build();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::EndsWith(": <color='#00FF00'>Low memory</color></b>")));
}

}  // namespace
}  // namespace zarv
