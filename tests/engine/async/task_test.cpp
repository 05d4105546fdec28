/*
 * Runs coroutine tasks on the stepped engine and checks when they resume, how they end and what
 * they leave behind. Most tests start methods of a worker, which append to a shared trace, so one
 * string shows both which code ran and in what order. Waits end as frames are stepped; a cancelled
 * token or a destroyed owner ends a task at its wait, and whoever awaits it hears of that as a
 * cancellation. Several tests also count the live tasks to show that none is left over.
 */
#include "engine/async/completion_source.h"
#include "engine/async/settled.h"
#include "engine/async/task_core.h"
#include "engine/async/wait.h"
#include "engine/async/when.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Tasks = EngineTest;

// A worker owns the tasks its methods start, and destroying it cancels them. The trace belongs to
// the test and must outlive the worker.
struct Worker : Tracked {
    explicit Worker(std::string& trace) : trace(trace) {}

    Task<int> Answer(int value, double seconds, Clock clock = Clock::Scaled, CancellationToken token = {}) {
        co_await Delay(seconds, clock, token);
        trace += std::to_string(value);
        co_return value;
    }

    Task<> Await(Task<> other) { co_await other; }

    Task<> WaitAgainFor(const bool* go, int value) {
        co_await NextFrame();
        co_await Until([go] { return *go; });
        trace += std::to_string(value);
    }

    /// Ends those workers once it has waited for two frames, then waits as `WaitAgainFor` does.
    Task<> EndThemAndWaitFor(std::vector<std::unique_ptr<Worker>*> ended, const bool* go, int value) {
        co_await NextFrame();
        co_await NextFrame();
        for (std::unique_ptr<Worker>* worker : ended) worker->reset();
        co_await Until([go] { return *go; });
        trace += std::to_string(value);
    }

    Task<> Fail() {
        co_await NextFrame();
        throw Error("sunk");
    }

    Task<> Follow(Task<int> other) {
        try {
            co_await other;
        } catch (const Cancelled&) {
            trace += "cancelled";
        }
    }

    Task<> Follow(Task<> other) {
        try {
            co_await other;
        } catch (const Cancelled&) {
            trace += "cancelled";
        }
    }

    // Writes its text when the coroutine's locals are destroyed, which shows that either way of
    // ending cleans up, and in what order.
    struct Note {
        std::string& trace;
        std::string text;
        ~Note() { trace += text; }
    };

    // Each of these passes a cancellation on either by throwing it or by ending without a throw.
    Task<> WaitForFrame(CancellationToken token, bool quietly) {
        const Note note{trace, "wait gone, "};
        if (!quietly) {
            co_await NextFrame(token);
        } else if (!co_await Waited(NextFrame(token))) {
            co_await EndCancelled();
        }
        trace += "wait ran on, ";
    }

    Task<> AwaitQuietly(Task<> other, bool quietly) {
        const Note note{trace, "awaiter gone, "};
        if (!quietly) {
            co_await other;
        } else if (co_await Ended(other) == TaskStatus::Cancelled) {
            co_await EndCancelled();
        }
        // The quiet way also gets here when the other task failed, and Result then throws that
        // error on.
        other.Result();
        trace += "awaiter ran on, ";
    }

    Task<> DestroySelf(std::unique_ptr<Worker>* holder, std::string* notes) {
        co_await NextFrame();
        const std::string local = "still running";
        // This destroys the worker in the middle of its own coroutine. The frame lasts until the
        // next wait, so the local can still be used, but the member trace is gone; that is why the
        // notes come in by pointer.
        holder->reset();
        *notes += local;
        co_await NextFrame();
        *notes += " and resumed";
    }

    Task<> CancelSelf() {
        CancellationSource source;
        // Cancel runs this callback before it returns, so it writes ahead of "ran on". The
        // coroutine itself is stopped no sooner than at its next wait on the token.
        const CancellationRegistration registration = source.Token().Register([this] { trace += "callback "; });
        co_await NextFrame(source.Token());
        source.Cancel();
        trace += "ran on";
        co_await NextFrame(source.Token());
        trace += " too far";
    }

    std::string& trace;
};

TEST_F(Tasks, OneThatDestroysItsOwnerRunsToItsNextWaitAndNoFurther) {
    std::string trace;
    auto worker = std::make_unique<Worker>(trace);
    const Task<> task = worker->DestroySelf(&worker, &trace);
    Frames(3);
    EXPECT_EQ(trace, "still running");
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(Tasks, OneThatCancelsItselfRunsOnAndUnwindsSilently) {
    std::string trace;
    Worker worker(trace);
    worker.CancelSelf().Forget();
    Frames(3);
    EXPECT_EQ(trace, "callback ran on");
}

TEST_F(Tasks, AwaitingOneThatLostItsOwnerThrowsCancelled) {
    std::string trace;
    auto doomed = std::make_unique<Worker>(trace);
    Worker follower(trace);
    follower.Follow(doomed->Answer(1, 1)).Forget();
    doomed.reset();
    // The follower is not resumed from inside the destruction but in a later frame. The two
    // seconds also outlast the delay, so a 1 would show up if the answer had run on.
    EXPECT_EQ(trace, "");
    Seconds(2);
    EXPECT_EQ(trace, "cancelled");
}

TEST_F(Tasks, OneThatPassesACancellationOnWithoutThrowingEndsAsOneThatThrewIt) {
    for (const bool quietly : {false, true}) {
        for (const bool beforeTheWait : {false, true}) {
            SCOPED_TRACE(testing::Message() << "quietly " << quietly << ", before the wait " << beforeTheWait);
            std::string trace;
            Worker worker(trace);
            CancellationSource source;
            if (beforeTheWait) source.Cancel();
            const Task<> awaiter = worker.AwaitQuietly(worker.WaitForFrame(source.Token(), quietly), quietly);
            worker.Follow(awaiter).Forget();
            // If the source was cancelled before the wait, this second call must change nothing;
            // otherwise it cancels a wait under way.
            source.Cancel();
            Frames(2);
            // The inner task's locals go before the awaiter's, each once, and neither task gets as
            // far as its "ran on".
            EXPECT_EQ(trace, "wait gone, awaiter gone, cancelled");
            EXPECT_EQ(awaiter.Status(), TaskStatus::Cancelled);
            EXPECT_THROW(awaiter.Result(), Cancelled);
            EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
        }
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Tasks, AWaitThatTellsOfItsCancellationStillThrowsOtherErrors) {
    const Task<> task = []() -> Task<> {
        // Waited turns a cancellation into false but lets the condition's error through, and the
        // task keeps it for Result.
        if (!co_await Waited(Until([]() -> bool { throw Error("sunk"); }))) co_await EndCancelled();
    }();
    Frames();
    EXPECT_THROW(task.Result(), Error);
}

TEST_F(Tasks, DelaysFollowTheirClockAndResumeInOrder) {
    std::string trace;
    Worker worker(trace);
    Time::SetScale(0);
    worker.Answer(1, 1, Clock::Scaled).Forget();
    worker.Answer(2, 1, Clock::Unscaled).Forget();
    worker.Answer(3, 1, Clock::Real).Forget();
    worker.Answer(4, 0.5, Clock::Real).Forget();
    // This single step ends both real delays, which resume in the order they began, 3 before 4,
    // though 4 was due sooner. The scaled clock stands still, and the unscaled one has not yet
    // counted a full second.
    app->Step(5);
    EXPECT_EQ(trace, "34");
    Seconds(1);
    EXPECT_EQ(trace, "342");
    Time::SetScale(2);
    Frames(30);
    EXPECT_EQ(trace, "3421");
}

TEST_F(Tasks, WaitsThatTheQueueMovedUpLeaveItWhenTheyAreDestroyed) {
    // Each wait ends and its task waits again, behind the gaps of the others; then the queue closes up.
    std::string trace;
    // Declared before the workers, so that the flags outlive the tasks that poll them.
    std::array<bool, 5> go{};
    std::vector<std::unique_ptr<Worker>> workers;
    for (int value = 0; value < std::ssize(go); ++value) {
        workers.push_back(std::make_unique<Worker>(trace));
        workers.back()->WaitAgainFor(&go[value], value).Forget();
    }
    Frames();
    for (const int gone : {4, 1, 0}) workers[gone].reset();
    go.fill(true);
    Frames();
    EXPECT_EQ(trace, "23");
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(Tasks, WaitsThatLeaveInTheMiddleOfAPassLeaveTheOthersInTheirOrder) {
    // In the second frame the ender comes after three waits that go on and before one yet to be asked, and waits
    // again behind them, as another that begins in that pass does. It ends the first and the one yet to be asked.
    std::string trace;
    std::array<bool, 6> go{};
    std::vector<std::unique_ptr<Worker>> workers;
    // All six are made before the addresses of any holders are handed out, since a growing vector
    // would move them.
    for (int value = 0; value < std::ssize(go); ++value) workers.push_back(std::make_unique<Worker>(trace));
    for (const int value : {0, 1, 2}) workers[value]->WaitAgainFor(&go[value], value).Forget();
    workers[3]->EndThemAndWaitFor({&workers[0], &workers[4]}, &go[3], 3).Forget();
    workers[4]->WaitAgainFor(&go[4], 4).Forget();
    Frames();
    // Started after the first frame, so its first wait ends in the same pass as the ender's
    // second, and it queues up again behind 3.
    workers[5]->WaitAgainFor(&go[5], 5).Forget();
    Frames();
    EXPECT_FALSE(workers[0]);
    go.fill(true);
    Frames(2);
    // 1 and 2 kept their places although 0 left in front of them; 3 and 5 then joined the end in
    // that order.
    EXPECT_EQ(trace, "1235");
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(Tasks, AConditionIsFirstTestedAtTheNextUpdate) {
    // Even a condition that already holds does not finish the task inside the call that starts it.
    const Task<> task = AsTask(Until([] { return true; }));
    EXPECT_FALSE(task.IsDone());
    Frames();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(Tasks, AnErrorIsLoggedOnlyWhenNobodyTakesIt) {
    std::string trace;
    Worker worker(trace);
    worker.Fail().Forget();
    {
        // The failure comes through while the answer still has nearly nine seconds to go. Result
        // takes it, so the log holds just the error of the forgotten task.
        const Task<> all = WhenAll(worker.Answer(1, 9), worker.Fail());
        Frames(2);
        EXPECT_THROW(all.Result(), Error);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Worker: sunk")));
}

TEST_F(Tasks, ThoseLeftAtShutdownAreNamedByTheirFunctionAndTheirOwner) {
    std::string trace;
    Worker worker(trace);
    const CompletionSource<> never;
    // The source is never settled and the worker outlives the restart, so nothing ends this task
    // before it is reported. The source's own task is not part of the count of 1.
    const Task<> held = worker.Await(never.GetTask());
    Restart();
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(AllOf(HasSubstr("Left over at shutdown"), HasSubstr("1 tasks"), HasSubstr("Worker::Await("),
                                  HasSubstr(" of " + worker.DebugName()))));
}

struct Clam : Component {
    Task<> Await(Task<> other) { co_await other; }
};

TEST_F(Tasks, AComponentsTaskIsNamedByItsObjectsPathAndEndsWithItAtShutdown) {
    Object& reef = Object::Create("Reef");
    Object& clam = Object::Create("Clam");
    clam.GetTransform().SetParent(&reef.GetTransform());
    const CompletionSource<> never;
    const Task<> held = clam.Add<Clam>().Await(never.GetTask());
    EXPECT_THAT(detail::TaskCore::LiveTasks(), Contains(AllOf(HasSubstr("Clam::Await("), HasSubstr(" of Reef/Clam"))));
    // Here the owner is a component that goes with its object, so its task has ended before the
    // leftovers are listed.
    Restart();
    EXPECT_THAT(log.TakeWarnings(), Each(Not(HasSubstr("Clam::Await(")))) << "the object's end ended its task";
}

TEST_F(Tasks, FirstOfStopsItsOwnerlessLosers) {
    std::string trace;
    Worker worker(trace);
    int polls = 0;
    const CompletionSource<int> signal;
    // The result is the winner's position, 1 for the signal, and not its value 5. The condition
    // never holds and is asked once a frame, so polls stays at 2 once it has lost, while the
    // worker's answer is left to finish.
    const Task<int> first = WhenAny(Until([&] { return ++polls < 0; }), signal.GetTask(), worker.Answer(7, 1));
    Frames(2);
    EXPECT_TRUE(signal.SetResult(5));
    EXPECT_FALSE(signal.Cancel());
    EXPECT_EQ(first.Result(), 1);
    Seconds(1);
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(trace, "7");
}

TEST_F(Tasks, ALinkedSourceCancelsWithATimedParent) {
    std::string trace;
    Worker worker(trace);
    CancellationSource parent;
    parent.CancelAfter(0.5f, Clock::Scaled);
    // The empty token never cancels, so the parent's decides: it falls due at 0.5, between the
    // checks at 0.4 and 0.6 and before the delay would end at 1.
    const CancellationSource child = CancellationSource::Linked({{}, parent.Token()});
    const Task<int> task = worker.Answer(1, 1, Clock::Scaled, child.Token());
    Seconds(0.4);
    EXPECT_FALSE(task.IsDone());
    Seconds(0.2);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

}  // namespace
}  // namespace zarv
