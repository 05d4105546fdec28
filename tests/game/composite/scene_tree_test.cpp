#include "engine/camera/virtual_camera.h"
#include "engine/core/engine_prefs.h"
#include "game/app/bridges/feedback.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/queue/queue_task_service.h"
#include "game/composite/nodes/camera_actions.h"
#include "game/composite/nodes/tween_actions.h"
#include "game/composite/scene/runners.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTree : public EngineTest {
protected:
    /// A runner over the node, beside a door and a camera for the node to act on.
    CompositeRunnerObject& Tree(const std::string& node) {
        // The door's two layers differ on purpose: layer 0 loops a one-second Idle, while Swing
        // lasts half a second and exists on layer 1 alone. The camera starts inactive, so finding
        // it active later shows that a node switched it on.
        const Object& stage = Spawn(R"({"name": "Stage", "children": [
            {"name": "Door", "components": {"Animator": {"controller": {"layers": [
                {"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}]},
                {"states": [{"name": "Shut", "clip": {"length": 1}}, {"name": "Swing", "clip": {"length": 0.5}}]}]}}}},
            {"name": "Camera", "active": false, "components": {"VirtualCamera": {}}},
            {"name": "Runner", "RunnerManual": {}, "children": [)" +
                                    node + "]}]}");
        return *stage.FindInChildren<CompositeRunnerObject>();
    }

    // Reading takes the lines out of the log, so a second call returns just what was logged since.
    // Tests that want the output of several runs together must call it once, at the end.
    std::string Said() { return fmt::format("{}", fmt::join(log.TakeInfos(), "")); }
};

TEST_F(SceneTree, EachKindOfNodeFollowsItsRule) {
    // Logs "f" and then fails, because the Inverter turns the Log's success round. The letter
    // proves that the failing branch was really entered.
    const std::string fail = R"({"Inverter": {}, "children": [{"Log": "f"}]})";
    // Logs "w" half a second in, which is late enough for siblings in a Parallel to speak first:
    // beside a plain Log "a" the text is "aw", not "wa".
    const std::string later = R"({"Sequence": {}, "children": [{"WaitForSeconds": 0.5}, {"Log": "w"}]})";
    const auto over = [](const std::string& node, const std::string& children) {
        return fmt::format(R"({{{}, "children": [{}]}})", node, children);
    };
    // An "x" marks a node that must not be reached. In the first case the sequence logs "w", then
    // "f", and the failure keeps "x" from running, which gives "wf". RandomSequence has two equal
    // children, so a single "a" proves that one child ran whichever was picked. The Repeater gives
    // "ff" and succeeds, so a failing child neither ends the repeats nor fails the node.
    const std::vector<std::tuple<std::string, CompositeResult, std::string>> cases{
        {over(R"("Sequence": {})", later + "," + fail + R"(, {"Log": "x"})"), CompositeResult::Failed, "wf"},
        {over(R"("Sequence": {})", R"({"Log": "x", "active": false}, {"Log": "a"})"), CompositeResult::Succeed, "a"},
        {over(R"("SequenceSelector": {})", fail + R"(, {"Log": "a"}, {"Log": "x"})"), CompositeResult::Succeed, "fa"},
        {over(R"("SequenceSelector": {})", ""), CompositeResult::Succeed, ""},
        {over(R"("RandomSequence": {})", R"({"Log": "a"}, {"Log": "a"})"), CompositeResult::Succeed, "a"},
        {over(R"("Parallel": {})", later + R"(, {"Log": "a"})"), CompositeResult::Succeed, "aw"},
        {over(R"("Parallel": {})", later + "," + fail), CompositeResult::Failed, "f"},
        {over(R"("ParallelSelector": {})", fail + "," + later), CompositeResult::Succeed, "fw"},
        {over(R"("Repeater": 2)", fail), CompositeResult::Succeed, "ff"},
        {over(R"("Sequence": {})", R"({"TerminateRunner": "@Runner"}, {"Log": "x"})"), CompositeResult::Cancelled, ""},
        {R"({"PlayAnimation": {"animator": "@Door", "stateName": "Nope", "failIfNotFound": true}})",
         CompositeResult::Failed, ""},
        {R"({"CrossFade": {"animator": "@Door", "stateName": "Swing", "layerIndex": 1, "waitComplete": true}})",
         CompositeResult::Succeed, ""}};
    for (const auto& [node, result, said] : cases) {
        const Task<CompositeResult> run = Tree(node).StartRunning();
        // One second outlasts the half-second wait, so a "w" missing from the expected text means
        // that the branch was stopped, not that it was still waiting. That is how a Parallel with
        // a failing child is told apart from a ParallelSelector.
        Seconds(1);
        EXPECT_EQ(run.Result(), result) << node;
        EXPECT_EQ(Said(), said) << node;
    }
}

// The checks fall at 0.3 s and 0.8 s. Swing lasts 0.5 s, or about 0.6 s with the cross fade added,
// so it ends between them. Idle on layer 0 needs a full second for one loop, so a wait that
// watched that layer would miss the second check.
TEST_F(SceneTree, AnAnimationIsAwaitedOnItsOwnLayer) {
    for (const char* node :
         {R"({"PlayAnimation": {"animator": "@Door", "stateName": "Swing", "layerIndex": 1, "waitComplete": true}})",
          R"({"CrossFade": {"animator": "@Door", "stateName": "Swing", "layerIndex": 1, "transitionDuration": 0.1,
                               "waitComplete": true}})"}) {
        const Task<CompositeResult> run = Tree(node).StartRunning();
        Seconds(0.3);
        EXPECT_FALSE(run.IsDone()) << node;
        Seconds(0.5);
        EXPECT_EQ(run.Result(), CompositeResult::Succeed) << node;
    }
}

TEST_F(SceneTree, ANodeGivenACancelledTokenEndsCancelledAndRunsAgain) {
    auto& wait = Spawn(R"({"WaitForSeconds": 0.2})").Require<CompositeObject>();
    CancellationSource cancelled;
    cancelled.Cancel();
    // The cancellation comes out of Result() as an exception before a frame has passed, whereas
    // the node itself reports it as a state. Callers that hold the task must expect the throw.
    EXPECT_THROW(wait.Run(cancelled.Token()).Result(), zarv::Cancelled);
    Frames();
    EXPECT_EQ(wait.CurrentState(), CompositeResult::Cancelled);

    // An empty token cannot cancel, so this run shows that the earlier cancellation left nothing
    // behind in the node.
    const Task<CompositeResult> run = wait.Run({});
    Seconds(0.3);
    EXPECT_EQ(run.Result(), CompositeResult::Succeed);
}

TEST_F(SceneTree, StoppingInMidWaitPutsTheCameraBackAndStopsTheTween) {
    CompositeRunnerObject& runner = Tree(R"({"Parallel": {}, "children": [
        {"PlayCamera": {"camera": "@Camera", "target": "@Door", "duration": 5}},
        {"TMove": {"target": "@Door", "position": [0, 10, 0], "duration": 1, "waitTillComplete": true}}]})");
    const Transform& stage = runner.GetTransform().Root();
    const auto& camera = stage.FindChild("Camera")->Require<VirtualCamera>();
    runner.StartFromContext();
    Seconds(0.5);
    EXPECT_TRUE(camera.IsActiveAndEnabled());
    // A second start is refused through its task and must not disturb the run in progress, which
    // the lines below go on to stop.
    EXPECT_THROW(runner.StartRunning().Result(), CompositeAlreadyRunningException);

    runner.StopRunning();
    // Waits past the tween's natural end. Half of the one-second move to a height of 10 was done
    // when the run stopped, so the door must still be near 5; a tween left running would have
    // carried it to 10.
    Seconds(1);
    EXPECT_EQ(runner.CurrentState(), CompositeResult::Cancelled);
    EXPECT_FALSE(camera.IsActiveAndEnabled() || camera.Follow());
    EXPECT_NEAR(stage.FindChild("Door")->Position().y, 5, 0.2f);

    // The same runner starts afresh after a stop. This time the camera's five seconds run out by
    // themselves, and it must be switched off on that path too.
    const Task<CompositeResult> again = runner.StartRunning();
    Seconds(0.5);
    EXPECT_TRUE(camera.IsActiveAndEnabled());
    Seconds(5);
    EXPECT_EQ(again.Result(), CompositeResult::Succeed);
    EXPECT_FALSE(camera.IsActiveAndEnabled());
}

// The ActivateObject node has no target, so it raises an error after "a" is logged. The state is
// read without letting a frame pass, so the failure has to be settled inside StartFromContext().
// One error per attempt and "aa" in total show that the second run began again from the first
// child.
TEST_F(SceneTree, AnErrorFailsTheRunAndTheTreeCanRunAgain) {
    CompositeRunnerObject& runner = Tree(R"({"Sequence": {}, "children": [{"Log": "a"}, {"ActivateObject": {}}]})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        runner.StartFromContext();
        EXPECT_EQ(runner.CurrentState(), CompositeResult::Failed);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty reference")));
    }
    EXPECT_EQ(Said(), "aa");
}

// The first branch destroys the stage that holds the runner while the second is still waiting. The
// runner returned by Tree() is not kept, since it is gone after the start. No "x" may appear, and
// the live task count must fall to zero, so the waiting branch has to be released rather than left
// suspended.
TEST_F(SceneTree, ATreeMayDestroyItselfInMidRun) {
    Tree(R"({"Parallel": {}, "children": [{"DestroyObject": "@Stage"},
        {"Sequence": {}, "children": [{"WaitForSeconds": 0.2}, {"Log": "x"}]}]})")
        .StartFromContext();
    Seconds(1);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(SceneTree, ARunOnceNodeRemembersAcrossStarts) {
    const std::string node = R"({"OnlyOnce": {}, "components": {"CompositeUniqueId": {"shortHash": "0a1b2c3d-4e5f"}},
                                 "children": [{"Log": "a"}]})";
    Tree(node).StartFromContext();
    // The key ends in the node's shortHash, and the first start must leave 2 under it. Changing
    // the key's form or the stored value would make nodes that have already run forget it.
    EXPECT_EQ(EnginePrefs::GetInt("1_OO___0a1b2c3d-4e5f", 0), 2);
    Restart();
    EXPECT_EQ(Tree(node).StartRunning().Result(), CompositeResult::Succeed);
    // Covers the starts on both sides of the restart: the second one succeeds but must not run the
    // child again.
    EXPECT_EQ(Said(), "a");
}

// The count belongs to the node, not to the run. The first start uses up both repeats, so the
// second succeeds at once and adds nothing to "aa".
TEST_F(SceneTree, ARepeaterUsesUpItsCountForGood) {
    CompositeRunnerObject& runner = Tree(R"({"Repeater": 2, "children": [{"Log": "a"}]})");
    runner.StartFromContext();
    Frames(5);
    EXPECT_EQ(runner.StartRunning().Result(), CompositeResult::Succeed);
    EXPECT_EQ(Said(), "aa");
}

TEST_F(SceneTree, AnUnnamedNodeIsNamedAfterWhatItDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ParallelSelector": {}})", "[Parallel Selector]"},
        {R"({"name": "Finale", "Sequence": {}})", "Finale"},
        {R"({"ActivateObject": "@Door"})", "Activate Door Object"},
        {R"({"TMove": {}})", "T Move"},
        {R"({"TMove": {"target": "@Door", "waitTillComplete": true}})",
         "DO Move Door For 0.5s Seconds and Wait for Complete"},
        {R"({"CrossFade": {"animator": "@Door", "stateName": "Swing"}})", "Cross Fade Swing in Stage/Door Animator"},
        {R"({"PlayCamera": {"camera": "@Camera", "target": "@Door", "duration": 2}})",
         "Look At Door With Camera Camera For 2s After 0s Delay"},
    };
    // Child(0) of the runner is the node under test. A given name wins, as "Finale" shows, and a
    // node without its reference falls back to its type, as "T Move" does.
    for (const auto& [node, name] : cases) EXPECT_EQ(Tree(node).GetTransform().Child(0).GetObject().Name(), name);
}

TEST_F(SceneTree, APathIsCompletedOnlyAtItsEndWhichAnotherNodeMayAwait) {
    CompositeRunnerObject& runner = Tree(R"({"Sequence": {}, "children": [
        {"name": "Swim", "TPath": {"actor": "@Door", "pointContainer": "Points", "duration": 1}, "children": [
            {"name": "Points", "children": [{"position": [0, 0, 4]}, {"position": [3, 0, 4]}]}]},
        {"TweenWait": "@Swim"}, {"Log": "a"}]})");
    const auto& path = *runner.FindInChildren<Actions::TPath>();
    // Going round twice proves that completion is reset by a new start: at 0.8 s of the second run
    // the path must again be unfinished. The one-second path ends before the check at 1.2 s, when
    // the log must hold "a" and the door must stand on the last point.
    for (int run = 0; run < 2; ++run) {
        runner.StartFromContext();
        Seconds(0.8);
        EXPECT_FALSE(path.IsPathCompleted());
        EXPECT_EQ(Said(), "");
        Seconds(0.4);
        EXPECT_EQ(Said(), "a");
        EXPECT_LT(glm::distance(runner.GetTransform().Root().FindChild("Door")->Position(), Vec3(3, 0, 4)), 0.01f);
    }
}

// Counts the camera shakes it is asked for and ignores the rest of the feedback.
struct Shaker : Tracked, IFeedback {
    int shakes = 0;

    void PlaySFX(SFXType) override {}
    void Haptic(HapticPreset) override {}
    void CameraShake(ShakeType) override { ++shakes; }
    void PlayMainMusic() override {}
    void PlaySecondaryMusic(ZoneTypes) override {}
};

TEST_F(SceneTree, ShakesCountGameTimeAndASlowMotionRealTime) {
    Shaker shaker;
    Feedback::Install(shaker);
    const Task<CompositeResult> run = Tree(R"({"Sequence": {}, "children": [
        {"TimeMotion": {"motionValue": 0.2, "motionDuration": 1}},
        {"ShakeCamera": {"shakeCount": 3, "delay": 0.5, "waitForComplete": true}}]})")
                                          .StartRunning();
    // The slow motion lasts one real second at a fifth of the speed, so 0.9 s is just 0.18 s of
    // game time and the second shake, due at 0.5, has not come. The fixed step shrinks alike, from
    // 0.02 to 0.004.
    Seconds(0.9);
    EXPECT_EQ(shaker.shakes, 1);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.004f);
    // At 2.1 real seconds the game has lived 0.2 + 1.1 = 1.3 s, past the shakes at 0, 0.5 and 1.
    // The node still waits out the delay after its last shake, until 1.5 s of game time, and so
    // ends within the next 0.4 s.
    Seconds(1.2);
    EXPECT_EQ(shaker.shakes, 3);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_FALSE(run.IsDone());
    Seconds(0.4);
    EXPECT_EQ(run.Result(), CompositeResult::Succeed);
}

TEST_F(SceneTree, AQueuedCameraShowsAfterItsNodeHasSucceeded) {
    CompositeRunnerObject& runner = Tree(R"({"ActivateCameraQueueObjectWithInfo": "@Camera"})");
    runner.FindInChildren<Actions::ActivateCameraQueueObject>()->Construct(
        Object::Create("Queue").Add<QueueTaskService>());
    const Object& camera = runner.GetTransform().Root().FindChild("Camera")->GetObject();
    // The node succeeds without waiting for the queue, which then keeps the camera on for about
    // four seconds by itself; the checks sit a tenth of a second either side of that.
    EXPECT_EQ(runner.StartRunning().Result(), CompositeResult::Succeed);
    Seconds(3.9);
    EXPECT_TRUE(camera.ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(camera.ActiveSelf());
}

// Does nothing when shown or hidden, so it never closes itself and the wait lasts until the test
// cancels the queue.
struct Offer : Tracked, IQueuable {
    std::string PanelName() const override { return "Offer"; }
    void ShowView() override {}
    void HideView() override {}
};

// The wait can end by being stopped, by the queue finishing or by its object being destroyed.
// After each of these the event must have no listeners left, or a later finish would call into a
// node that no longer waits.
TEST_F(SceneTree, AWaitForThePopUpsListensOnlyWhileItLasts) {
    Offer offer;
    PopUpQueueSystem::AddToQueue(offer);
    CompositeRunnerObject& runner = Tree(R"({"WaitUntilLastOfferPopUpClosed": {}})");
    runner.StartFromContext();
    runner.StopRunning();
    EXPECT_TRUE(PopUpQueueSystem::OnDidPopUpQueueFinished.Empty());

    const Task<CompositeResult> run = runner.StartRunning();
    Frames(3);
    EXPECT_FALSE(run.IsDone());
    PopUpQueueSystem::CancelQueue();
    Frames();
    EXPECT_EQ(run.Result(), CompositeResult::Succeed);
    EXPECT_TRUE(PopUpQueueSystem::OnDidPopUpQueueFinished.Empty());

    PopUpQueueSystem::AddToQueue(offer);
    CompositeRunnerObject& waiting = Tree(R"({"WaitUntilLastOfferPopUpClosed": {}})");
    waiting.StartFromContext();
    // Makes sure that the node is listening before it is destroyed; without this the last check
    // could pass on a wait that had never begun.
    EXPECT_FALSE(PopUpQueueSystem::OnDidPopUpQueueFinished.Empty());
    Destroy(waiting.GetTransform().Root().GetObject());
    Frames();
    EXPECT_TRUE(PopUpQueueSystem::OnDidPopUpQueueFinished.Empty());
}

}  // namespace
}  // namespace zarv
