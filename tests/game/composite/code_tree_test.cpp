/*
 * Runs behaviour trees built in code and checks their results, the order in which leaves run, the
 * states they report, and what cancelling, errors and destroyed objects do to them. Most trees are
 * made of leaves that add a letter to a shared trace, so one string tells what ran and when.
 * Waiting nodes advance only as the test steps frames or seconds, which lets it look at a tree
 * between two steps. Several tests end by asking that no task core is still live.
 */
#include "engine/async/settled.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "game/composite/code/co_decorators.h"
#include "game/composite/code/co_scene_leaves.h"
#include "game/composite/code/co_show_leaves.h"
#include "game/composite/code/co_tasks.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

class CodeTree : public EngineTest {
protected:
    // Makes a leaf that adds its letter to the trace and then succeeds or fails as told. It writes
    // to the fixture, so it must not run once the fixture is gone.
    CONode Mark(char mark, bool succeeds = true) {
        return std::make_shared<COIf>([=, this] {
            trace += mark;
            return succeeds;
        });
    }

    std::string trace;
};

TEST_F(CodeTree, InstantTreesFinishInOneStep) {
    // A sequence passes over a null child and stops at the first failure, so c never runs. A
    // selector stops at the first success. A parallel runs both children even though the first
    // fails. A repeater with count 0 succeeds without running its target.
    const std::vector<std::tuple<CONode, COResult, std::string>> cases{
        {COSelector::Create(), COResult::Succeed, ""},
        {COSequence::Create()->Append(Mark('a'))->Append(nullptr)->Append(Mark('b', false))->Append(Mark('c')),
         COResult::Failed, "ab"},
        {COSelector::Create()->Append(Mark('a', false))->Append(Mark('b'))->Append(Mark('c')), COResult::Succeed, "ab"},
        {COParallel::Create()->Append(Mark('a', false))->Append(Mark('b')), COResult::Failed, "ab"},
        {Mark('a')->InvertResult(), COResult::Failed, "a"},
        {Mark('a', false)->ReturnSuccess(), COResult::Succeed, "a"},
        {Mark('a')->Repeat(FramePoint::Update, 0), COResult::Succeed, ""}};
    for (const auto& [tree, result, marks] : cases) {
        EXPECT_EQ(tree->Run().Result(), result) << marks;
        // The exchange empties the trace as it reads it, so the next case starts clean.
        EXPECT_EQ(std::exchange(trace, ""), marks);
    }
}

TEST_F(CodeTree, AChildThatLeavesInMidRunFinishesItAndTheNextStillRuns) {
    const auto sequence = COSequence::Create();
    // The tree holds the only pointer to the leaving leaf, which a run walks by plain pointer.
    std::weak_ptr<COObject> leaving;
    auto leaf = std::make_shared<COAction>([&, this] {
        // The lock gives only a passing owner. After this statement the list no longer holds the
        // leaf, so the next line works only because the run keeps the node alive until it has
        // finished.
        sequence->Remove(leaving.lock());
        trace += 'x';
    });
    leaving = leaf;
    // The leaf is moved in, which leaves the test with the weak pointer alone.
    sequence->Append(Mark('a'))->Append(std::move(leaf))->Append(Mark('b'));
    EXPECT_EQ(sequence->Run().Result(), COResult::Succeed);
    EXPECT_EQ(std::exchange(trace, ""), "axb");
    EXPECT_EQ(sequence->Run().Result(), COResult::Succeed);
    EXPECT_EQ(trace, "ab");
    // Once the run that kept it is over, nothing may hold the removed leaf any longer.
    EXPECT_TRUE(leaving.expired());
}

TEST_F(CodeTree, ARunTakesTheChildrenAsTheListStandsAfterEachChange) {
    const auto sequence = COSequence::Create();
    std::vector<CONode> marks;
    for (const char mark : std::string("abcdefghi")) {
        marks.push_back(Mark(mark));
        sequence->Append(marks.back());
    }
    EXPECT_EQ(sequence->Run().Result(), COResult::Succeed);
    EXPECT_EQ(std::exchange(trace, ""), "abcdefghi");

    // Among the first children and past them.
    sequence->Remove(marks[1]);
    // Removes h, after b on the line before. Then j fails, so k behind it must not run: a c d e f
    // g i j.
    sequence->Remove(marks[7]);
    sequence->Append(Mark('j', false));
    sequence->Append(Mark('k'));
    EXPECT_EQ(sequence->Run().Result(), COResult::Failed);
    EXPECT_EQ(std::exchange(trace, ""), "acdefgij");

    // Loading replaces the whole list and passes over the null, so only i and a run, in the new
    // order.
    sequence->LoadCompositeCollection({marks[8], nullptr, marks[0]});
    EXPECT_EQ(sequence->Run().Result(), COResult::Succeed);
    EXPECT_EQ(std::exchange(trace, ""), "ia");
    // An empty sequence succeeds.
    sequence->LoadCompositeCollection({});
    EXPECT_EQ(sequence->Run().Result(), COResult::Succeed);
    EXPECT_EQ(trace, "");
}

TEST_F(CodeTree, ALeafThatEndsAtOnceReportsEachStateAndPassesItsErrorOn) {
    const CONode leaf = Mark('a');
    std::vector<COResult> states;
    leaf->OnResultChanged.Add(nullptr, [&](COResult state) { states.push_back(state); });
    bool fails = true;
    const auto throwing = std::make_shared<COAction>([&] {
        if (fails) throw InvalidOperationError("the claw is stuck");
    });
    // The repeater runs the sequence again and again, so an error has to pass through both to
    // reach the task.
    const CONode tree = COSequence::Create()->Append(leaf)->Append(throwing)->Append(Mark('b'))->Repeat();

    const Task<COResult> run = tree->Run();
    Frames(2);
    EXPECT_THROW(run.Result(), InvalidOperationError);
    // The error ends the run in its first pass: b was not reached, and the second frame did not
    // start another pass.
    EXPECT_EQ(std::exchange(trace, ""), "a");
    EXPECT_THAT(states, ElementsAre(COResult::Running, COResult::Succeed));
    EXPECT_EQ(throwing->CurrentState(), COResult::Failed);

    fails = false;
    const Task<COResult> again = tree->Run();
    Frames(2);
    EXPECT_FALSE(again.IsDone());
    EXPECT_EQ(trace, "abab");
    // Two states from the failed run and two from each of the two later passes make six.
    EXPECT_EQ(states.size(), 6);
    // This run would go on repeating, so it is given up by hand.
    again.Abandon();
}

TEST_F(CodeTree, AnAtOnceLeafWorksOnItsRunsTokenAndLeavesTheStateToARunStartedWithinIt) {
    CancellationSource source;
    std::weak_ptr<COObject> self;
    std::vector<bool> seenCancelled;
    const auto leaf = std::make_shared<COAction>([&](CancellationToken token) {
        seenCancelled.push_back(token.IsCancelled());
        // Only the inner run sees more than one entry here. The outer run pushes false, then true
        // after the cancel; the inner run pushes its own false as the third and returns.
        if (seenCancelled.size() > 1) return;
        // Cancelling ends this run at once, so the leaf may be run again before the first run returns.
        source.Cancel();
        seenCancelled.push_back(token.IsCancelled());
        // Started without the source's token, so the cancel does not touch this run.
        EXPECT_EQ(self.lock()->Run().Result(), COResult::Succeed);
    });
    self = leaf;
    std::vector<COResult> states;
    leaf->OnResultChanged.Add(nullptr, [&](COResult state) { states.push_back(state); });

    EXPECT_EQ(leaf->Run(source.Token()).Result(), COResult::Succeed);
    EXPECT_THAT(seenCancelled, ElementsAre(false, true, false));
    // The outer run reports nothing after Cancelled, although its task still ends with success.
    // The last two states belong to the inner run, whose result the node must keep.
    EXPECT_THAT(states, ElementsAre(COResult::Running, COResult::Cancelled, COResult::Running, COResult::Succeed));
    EXPECT_EQ(leaf->CurrentState(), COResult::Succeed);
}

TEST_F(CodeTree, ARepeaterRunsOnceAFrameAndAParallelSeesFailuresInOrder) {
    const CONode tree =
        COParallel::Create()->Append(Mark('r')->Repeat(FramePoint::Update, 3))->Append(Mark('f', false));
    const Task<COResult> run = tree->Run();
    Frames(2);
    // The repeater yields before its first pass, so f comes ahead of r. Two frames then give two
    // passes.
    EXPECT_EQ(trace, "frr");
    // A second run of a busy tree is refused and must not disturb the one under way.
    EXPECT_THROW(tree->Run().Result(), COAlreadyRunningException);
    Frames();
    // The parallel waits for the third repeat before it ends, and the early failure of f still
    // decides the result.
    EXPECT_EQ(run.Result(), COResult::Failed);
}

TEST_F(CodeTree, ARepeaterCancelledBeforeOrWhileItYieldsRunsItsTargetNoMore) {
    CancellationSource cancelled;
    cancelled.Cancel();
    const std::shared_ptr<CORepeater> early = Mark('e')->Repeat();
    // Its mark must not turn up later: the trace at the end holds only a.
    EXPECT_EQ(early->Run(cancelled.Token()).Status(), TaskStatus::Cancelled);

    CancellationSource source;
    const std::shared_ptr<CORepeater> tree = Mark('a')->Repeat();
    const Task<COResult> run = tree->Run(source.Token());
    Frames();
    // Cancelled between two passes, while the repeater waits for the next frame. The two frames
    // that follow must add neither a mark nor a count.
    source.Cancel();
    Frames(2);
    EXPECT_EQ(run.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(tree->CurrentState(), COResult::Cancelled);
    EXPECT_EQ(tree->CompletedRepeatCount(), 1);
    EXPECT_EQ(trace, "a");
}

TEST_F(CodeTree, TreesBuiltInABlockRunAsOthersAndFreeItWithTheirLastNode) {
    const int blocksBefore = CONodeBlock::LiveBlocks();
    std::vector<CONode> trees;
    CONode outlivesItsTree;
    {
        // Nodes made while this object is in scope are placed in its blocks; the scope ends before
        // the trees run.
        const CONodeBlock block;
        // Enough trees to fill more than one block.
        for (int tree = 0; tree < 200; ++tree) {
            const auto sequence = COSequence::Create()->Append(Mark('a'))->AppendWaitUntil([] { return true; });
            // In every second tree b fails, and ReturnSuccess hides that from the repeater, so all
            // the trees end alike.
            trees.push_back(sequence->Append(Mark('b', tree % 2 == 0))->ReturnSuccess()->Repeat(FramePoint::Update, 2));
            // Keeps the sequence inside the first tree without the decorators around it.
            if (tree == 0) outlivesItsTree = sequence;
        }
    }
    const CONode madeAfter = Mark('c');
    // Under the address sanitizer every node comes from the heap, and the trees must run the same.
    const bool inBlocks = CONodeBlock::Enabled();
    // More than one block above the old count shows that the trees spilled into a second one.
    if (inBlocks) EXPECT_GT(CONodeBlock::LiveBlocks(), blocksBefore + 1);
    // A node made in a block begins a cache line, whatever the shared pointer keeps in front of it.
    for (const CONode& tree : trees) {
        // The cast is valid because each tree's outermost node is the repeater. Its target is the
        // ReturnSuccess node, so two nodes of each tree are checked.
        const auto repeater = std::static_pointer_cast<CODecoObject>(tree);
        for (const COObject* node : {tree.get(), repeater->Target().get()}) {
            if (inBlocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node) % 64, 0u);
        }
    }

    std::vector<Task<COResult>> runs;
    for (const CONode& tree : trees) runs.push_back(tree->Run());
    Frames(6);
    EXPECT_EQ(madeAfter->Run().Result(), COResult::Succeed);
    // 200 trees, two passes each and two letters a pass make 800; the mark made after the block
    // adds one.
    EXPECT_EQ(trace.size(), 801);
    for (const Task<COResult>& run : runs) EXPECT_EQ(run.Result(), COResult::Succeed);

    runs.clear();
    trees.clear();
    // The kept sequence may hold on to one block; the others must be gone.
    if (inBlocks) EXPECT_LE(CONodeBlock::LiveBlocks(), blocksBefore + 1);
    // The sequence must still run without its tree. Its wait first tests in the next frame, so it
    // is running now and done one frame later.
    EXPECT_EQ(outlivesItsTree->Run().Status(), TaskStatus::Running);
    Frames();
    EXPECT_EQ(outlivesItsTree->CurrentState(), COResult::Succeed);
    outlivesItsTree.reset();
    // The count is back although madeAfter is still alive, so a node made after the scope holds no
    // block.
    EXPECT_EQ(CONodeBlock::LiveBlocks(), blocksBefore);
}

TEST_F(CodeTree, ARunCancelledInMidWaitDoesNotDisturbTheNext) {
    const CONode tree = COSequence::Create()->AppendWaitSeconds(1)->Append(Mark('a'));
    std::vector<COResult> states;
    tree->OnResultChanged.Add(nullptr, [&](COResult state) { states.push_back(state); });
    CancellationSource source;
    const Task<COResult> first = tree->Run(source.Token());
    Seconds(0.5);
    // Renew cancels the token of the first run and hands out a new one. The first run must report
    // its end before the second begins, or the tree would still count as running.
    const Task<COResult> second = tree->Run(source.Renew());
    Seconds(1.1);

    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(second.Result(), COResult::Succeed);
    // By now 1.6 seconds have passed since the first run began. Had its wait gone on, a would
    // stand here twice or too early.
    EXPECT_EQ(trace, "a");
    EXPECT_THAT(states, ElementsAre(COResult::Running, COResult::Cancelled, COResult::Running, COResult::Succeed));
}

TEST_F(CodeTree, NeitherAnErrorNorACancelledTokenLeavesANodeRunning) {
    Object& crab = Object::Create("Crab");
    const CONode tree = COSequence::Create()->AppendWaitSeconds(0.2f)->Append<COSetPosition>(&crab.GetTransform(), kUp);
    CancellationSource cancelled;
    cancelled.Cancel();
    tree->Run(cancelled.Token()).Forget();
    // A token cancelled beforehand must leave the node cancelled, not stuck in Running, so that it
    // can be run again below.
    EXPECT_EQ(tree->CurrentState(), COResult::Cancelled);

    // The crab goes while the tree waits.
    const Task<COResult> run = tree->Run();
    Frames();
    Destroy(crab);
    Seconds(0.3);
    // The wait ends after 0.2 seconds and the next leaf finds its transform destroyed. The error
    // reaches the task, and the tree is marked failed.
    EXPECT_THROW(run.Result(), DeadReferenceError);
    EXPECT_EQ(tree->CurrentState(), COResult::Failed);
}

TEST_F(CodeTree, AWaitUntilTestsFromTheNextFrameWhereverItStands) {
    // Alone, and as the child that a composite waits for, the wait behaves alike: it holds at the third test.
    int tests = 0;
    const auto wait = std::make_shared<COWaitUntil>([&, this] {
        trace += '?';
        return ++tests == 3;
    });
    std::vector<COResult> states;
    wait->OnResultChanged.Add(nullptr, [&](COResult state) { states.push_back(state); });
    const std::vector<std::pair<CONode, std::string>> cases{
        {wait, "???"},
        {COSequence::Create()->Append(Mark('a'))->Append(wait)->Append(Mark('b')), "a???b"},
        {COSelector::Create()->Append(COSequence::Create()->Append(wait)), "???"}};
    for (const auto& [tree, expected] : cases) {
        tests = 0;
        const Task<COResult> run = tree->Run();
        // Starting the tree must not test the condition yet, not even when the wait comes first.
        EXPECT_EQ(tests, 0) << expected;
        EXPECT_EQ(wait->CurrentState(), COResult::Running);
        // The wait counts as running in its own right even when a composite waits for it, so a
        // second run is refused.
        EXPECT_THROW(wait->Run().Result(), COAlreadyRunningException);
        Frames(2);
        EXPECT_FALSE(run.IsDone());
        // The third test holds, and in the same frame the sequence goes on to b and finishes.
        Frames();
        EXPECT_EQ(run.Result(), COResult::Succeed);
        EXPECT_EQ(std::exchange(trace, ""), expected);
        // Just two states: the refused run above must not have reported any.
        EXPECT_THAT(std::exchange(states, {}), ElementsAre(COResult::Running, COResult::Succeed));
    }
}

TEST_F(CodeTree, AWaitInATreeResumesInTurnAndEndsOnItsTokenOrItsError) {
    bool open = false;
    bool stuck = false;
    // Both waits share this gate, so opening it releases them in the same frame and the trace
    // shows which went on first.
    const auto gate = [&] {
        if (stuck) throw InvalidOperationError("the gate is stuck");
        return open;
    };
    const auto waitA = std::make_shared<COWaitUntil>(gate);
    const auto waitB = std::make_shared<COWaitUntil>(gate);
    // This wait lies one composite deeper than the one in the other tree, so the order may not
    // depend on depth.
    const CONode treeA = COSelector::Create()->Append(COSequence::Create()->Append(waitA)->Append(Mark('A')));
    const CONode treeB = COSequence::Create()->Append(waitB)->Append(Mark('B'));

    // Waiters go on in the order in which they began to wait.
    for (const bool bFirst : {false, true}) {
        const Task<COResult> first = (bFirst ? treeB : treeA)->Run();
        const Task<COResult> second = (bFirst ? treeA : treeB)->Run();
        Frames();
        open = true;
        Frames();
        EXPECT_EQ(first.Result(), COResult::Succeed);
        EXPECT_EQ(second.Result(), COResult::Succeed);
        EXPECT_EQ(std::exchange(trace, ""), bFirst ? "BA" : "AB");
        open = false;
    }

    CancellationSource source;
    const Task<COResult> cancelled = treeA->Run(source.Token());
    const Task<COResult> failing = treeB->Run();
    Frames();
    source.Cancel();
    // The cancel takes effect at once, without waiting for a frame.
    EXPECT_EQ(waitA->CurrentState(), COResult::Cancelled);
    // Only the second tree still tests the gate, so the error must end that run and leave the
    // cancelled one as it is.
    stuck = true;
    Frames();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(failing.Result(), InvalidOperationError);
    EXPECT_EQ(waitB->CurrentState(), COResult::Failed);
    EXPECT_EQ(treeB->CurrentState(), COResult::Failed);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(CodeTree, ARepeaterGoesOnAfterAWaitBelowItsCompositesAsTheirOwnRunsWould) {
    // A repeater awaits a wait below its composites itself and carries their runs on; under a decorator they wait in
    // coroutines of their own. Each script is played both ways and must leave the same marks, states and end.
    struct Script {
        const char* name;
        int stuckAt = -1;
        int cancelAt = -1;
    };
    const auto play = [this](const Script& script, bool underDecorator) {
        std::string log;
        int tests = 0;
        bool stuck = false;
        // Opens at every second test. The count is shared by both waits and runs on over the
        // repeats, so each wait takes two tests.
        const auto gate = [&, this] {
            trace += '?';
            if (stuck) throw InvalidOperationError("the gate is stuck");
            return ++tests % 2 == 0;
        };
        // Writes the node's letter and the number of each state it takes, so the order of states
        // across nodes can be compared too.
        const auto logged = [&](char name, CONode node) {
            node->OnResultChanged.Add(nullptr, [&log, name](COResult state) {
                log += name;
                log += std::to_string(static_cast<int>(state));
            });
            return node;
        };
        const CONode inner = logged(
            'C', COSequence::Create()->Append(logged('V', std::make_shared<COWaitUntil>(gate)))->Append(Mark('b')));
        const CONode waiting = logged('B', COSequence::Create()
                                               ->Append(logged('W', std::make_shared<COWaitUntil>(gate)))
                                               ->Append(Mark('a'))
                                               ->Append(inner)
                                               ->Append(logged('D', std::make_shared<COWaitSeconds>(0.05f)))
                                               ->Append(Mark('c')));
        // The first branch fails on x, so the selector goes on to the waiting one. The mark z is
        // reached only if that branch fails.
        const CONode selector = logged('S', COSelector::Create()
                                                ->Append(logged('A', COSequence::Create()->Append(Mark('x', false))))
                                                ->Append(waiting)
                                                ->Append(Mark('z')));
        // The decorator is the only difference between the two ways of playing a script.
        const std::shared_ptr<CORepeater> repeater =
            (underDecorator ? selector->ReturnSuccess() : selector)->Repeat(FramePoint::Update, 3);
        CancellationSource source;
        const Task<COResult> run = repeater->Run(source.Token());
        // The limit of 40 frames keeps a run that never ends from hanging the test.
        for (int frame = 0; frame < 40 && !run.IsDone(); ++frame) {
            // Holds for a single frame, so the error arises only if a wait tests its gate in that
            // frame.
            stuck = frame == script.stuckAt;
            if (frame == script.cancelAt) source.Cancel();
            Frames();
            // Marks the end of each frame, so two logs agree only if each state came in the same
            // frame.
            log += '|';
        }
        // Read, so that the error counts as taken.
        bool threw = false;
        if (run.Status() == TaskStatus::Failed) {
            try {
                run.Result();
            } catch (const InvalidOperationError&) {
                threw = true;
            }
        }
        std::string marks = std::exchange(trace, "");
        return std::tuple{marks, log, run.Status(), threw, repeater->CompletedRepeatCount()};
    };
    for (const Script& script :
         {Script{.name = "to the end"}, Script{.name = "cancelled in the inner wait", .cancelAt = 5},
          Script{.name = "cancelled in the delay", .cancelAt = 8},
          Script{.name = "a test that throws", .stuckAt = 4}}) {
        const auto paused = play(script, false);
        // Marks, log, status, error and repeat count are compared together as one tuple.
        EXPECT_EQ(paused, play(script, true)) << script.name;
        EXPECT_EQ(detail::TaskCore::LiveCount(), 0) << script.name;
    }
    // The comparison above would pass if both ways failed alike, so the undisturbed script must
    // also succeed.
    EXPECT_EQ(std::get<2>(play({.name = "to the end"}, false)), TaskStatus::Succeeded);
}

/// Awaits a node's wait as a composite that took it on does, and writes down how it ended.
template <class Wait>
Task<> AwaitTheWaitOf(COObject* node, CancellationToken token, std::string* outcome) {
    // The awaited value is true when the wait came to its end and false when its token was
    // cancelled. An error is written down here, so the task itself ends normally.
    try {
        *outcome += co_await Waited<Wait>(std::in_place, *node, token) ? "over" : "cancelled";
    } catch (const InvalidOperationError&) {
        *outcome += "threw";
    }
}

TEST_F(CodeTree, AWaitOnTheCallersTokenEndsAsOneWithItsOwnCopyOfIt) {
    struct Script {
        const char* name;
        std::string expected;
        int opensAt = 3;
        // Tests are counted from 1, so -1 never matches.
        int throwsAt = -1;
        /// The test of that number cancels the token itself, before it opens or throws.
        int cancelsAt = -1;
        bool cancelledFirst = false;
        /// Cancelled from outside, after that many frames.
        int cancelledAfter = -1;
    };
    const auto play = [this](const Script& script, bool ownCopy) {
        CancellationSource source;
        int tests = 0;
        const auto node = std::make_shared<COWaitUntil>([&] {
            ++tests;
            // Comes before the throw, so a test that does both throws with the token already
            // cancelled, and the wait must end as cancelled.
            if (tests == script.cancelsAt) source.Cancel();
            if (tests == script.throwsAt) throw InvalidOperationError("the gate is stuck");
            return tests >= script.opensAt;
        });
        if (script.cancelledFirst) source.Cancel();
        std::string outcome;
        // The two wait types are given the same node and token, and each script must end alike
        // with both.
        const Task<> waiting = ownCopy ? AwaitTheWaitOf<COObject::WaitOfNode>(node.get(), source.Token(), &outcome)
                                       : AwaitTheWaitOf<COObject::WaitOfNodeOn>(node.get(), source.Token(), &outcome);
        int frames = 0;
        while (!waiting.IsDone() && frames < 10) {
            // Compares the frames already played, then counts this one. With 1 the cancel falls
            // after the first frame and its test, and the wait ends in the second without testing
            // again.
            if (frames++ == script.cancelledAfter) source.Cancel();
            Frames();
        }
        return fmt::format("{} after {} tests and {} frames", outcome, tests, frames);
    };
    // A test that only cancels returns false, so the wait notices in the third frame. One that
    // also throws ends in the second, at once.
    for (const Script& script :
         {Script{.name = "opens", .expected = "over after 3 tests and 3 frames"},
          Script{.name = "cancelled before it begins",
                 .expected = "cancelled after 0 tests and 0 frames",
                 .cancelledFirst = true},
          Script{.name = "cancelled between its tests",
                 .expected = "cancelled after 1 tests and 2 frames",
                 .cancelledAfter = 1},
          Script{.name = "a test that throws", .expected = "threw after 2 tests and 2 frames", .throwsAt = 2},
          Script{.name = "a test that cancels", .expected = "cancelled after 2 tests and 3 frames", .cancelsAt = 2},
          Script{.name = "a test that cancels and throws",
                 .expected = "cancelled after 2 tests and 2 frames",
                 .throwsAt = 2,
                 .cancelsAt = 2}}) {
        EXPECT_EQ(play(script, true), script.expected) << script.name;
        EXPECT_EQ(play(script, false), script.expected) << script.name;
    }
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(CodeTree, AnArrivalTestAsksOnlyALiveAgentOnTheGroundHowFarItHasToGo) {
    // The ground must be there before the surface is built, and the surface before the agent can
    // be warped onto it.
    Spawn(R"({"components": {"NavigationGround": {"areas": [{"disc": [0, 0], "radius": 20}]}}})");
    Object::Create("Surface").Add<NavigationSurface>().Build();
    NavigationAgent& agent = Spawn(R"({"components": {"NavigationAgent": {"speed": 1}}})").Require<NavigationAgent>();
    ASSERT_TRUE(agent.Warp({0, 0, 0}));
    const auto near = std::make_shared<CONavRemainDistanceLessThan>(&agent, 1.f);
    // Runs the same node afresh each time, so each answer reflects the agent as it is at that
    // moment.
    const auto arrived = [&] { return near->Run().Result() == COResult::Succeed; };
    EXPECT_TRUE(arrived()) << "with no path";
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    EXPECT_FALSE(arrived()) << "far";
    // The agent still has its path and about 10 units to go, far above the limit of 1, yet a
    // stopped agent counts as arrived.
    agent.SetStopped(true);
    EXPECT_TRUE(arrived()) << "stopped on the way";
    agent.SetEnabled(false);
    EXPECT_FALSE(arrived()) << "disabled";
    agent.SetEnabled(true);
    // The agent has to be put back on the mesh after it is enabled again; it then has no path, as
    // at the beginning.
    ASSERT_TRUE(agent.Warp({0, 0, 0}));
    EXPECT_TRUE(arrived()) << "enabled again, with its path dropped";
    Destroy(agent);
    // Lets the destruction take effect. The node still refers to the agent and must answer with a
    // failure, not an error.
    Frames();
    EXPECT_FALSE(arrived()) << "gone";
}

TEST_F(CodeTree, AnAnimationIsAwaitedOnItsOwnLayer) {
    // Layer 0 loops its idle clip, so a node that watched it in place of layer 1 would not see
    // Swing end.
    auto& door = Spawn(R"({"components": {"Animator": {"controller": {"layers": [
        {"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}]},
        {"states": [{"name": "Shut", "clip": {"length": 1}}, {"name": "Swing", "clip": {"length": 0.5}}]}]}}}})")
                     .Require<Animator>();
    for (const CONode& node : {CONode(std::make_shared<COPlayAnimation>(&door, "Swing", true, 1)),
                               CONode(std::make_shared<COCrossFade>(&door, "Swing", true, 0.1f, 1))}) {
        const Task<COResult> run = node->Run();
        // Swing lasts 0.5 seconds: it is still playing at 0.3 and over at 0.8, also with the 0.1
        // second cross-fade.
        Seconds(0.3);
        EXPECT_FALSE(run.IsDone());
        Seconds(0.5);
        EXPECT_EQ(run.Result(), COResult::Succeed);
    }
}

TEST_F(CodeTree, ATreeDroppedInMidRunStopsAndLeavesItsTokenAlone) {
    CancellationSource source;
    CONode tree = COSequence::Create()->AppendDelay(100)->Append(Mark('a'))->Repeat();
    tree->Run(source.Token()).Forget();
    Frames(2);
    // Drops the only owner while the run is waiting. The run must stop there, and the cancel on
    // the next line must not reach a node that no longer exists.
    tree.reset();
    source.Cancel();
    Seconds(1);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

}  // namespace
}  // namespace zarv
