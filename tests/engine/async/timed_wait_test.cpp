#include "engine/async/settled.h"
#include "engine/async/task_core.h"
#include "engine/async/wait.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using TimedWaits = EngineTest;

/// Notes, for each wait, the frame at which its task resumed, and whether it was cancelled.
struct Marks : Tracked {
    struct Mark {
        std::int64_t frame;
        int id;
        bool cancelled;
        bool operator==(const Mark&) const = default;
    };

    template <class Wait>
    Task<> After(Wait wait, int id) {
        const bool waited = co_await Waited<Wait>(std::move(wait));
        marks.push_back({Time::FrameCount(), id, !waited});
    }

    /// Cancels the source at its first update, as a task among the others would.
    Task<> CancelAtNextFrame(CancellationSource source, int id) {
        co_await NextFrame();
        source.Cancel();
        marks.push_back({Time::FrameCount(), id, false});
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Mark& mark : marks) ids.push_back(mark.cancelled ? -mark.id : mark.id);
        return ids;
    }

    std::vector<Mark> marks;
};

TEST_F(TimedWaits, WaitsOfEveryKindDueAtOnePassResumeInTheOrderInWhichTheyBegan) {
    Marks marks;
    const std::int64_t start = Time::FrameCount();
    const auto framesLater = [](int frames) { return frames * kFrame; };
    marks.After(Delay(framesLater(10), Clock::Scaled), 1).Forget();
    marks.After(Until([start] { return Time::FrameCount() >= start + 10; }), 2).Forget();
    marks.After(DelayFrames(10), 3).Forget();
    marks.After(Delay(framesLater(5), Clock::Unscaled), 4).Forget();
    marks.After(Delay(framesLater(10), Clock::Real), 5).Forget();
    marks.After(Yield(FramePoint::Update), 6).Forget();
    marks.After(Delay(framesLater(10), Clock::Scaled), 7).Forget();
    Frames(9);
    EXPECT_EQ(marks.Ids(), (std::vector{6, 4}));
    Frames();
    EXPECT_EQ(marks.Ids(), (std::vector{6, 4, 1, 2, 3, 5, 7}));
}

TEST_F(TimedWaits, ACancelledWaitResumesWhereItWouldHaveBeenAskedInTurn) {
    // The canceller resumes in the first pass: of the waits that its cancel ends, the one that began after it is
    // asked later in that pass, among those still to come, and the one that began before it at the next pass. A wait
    // cancelled between frames resumes at the next pass too.
    Marks marks;
    CancellationSource inPass;
    CancellationSource betweenFrames;
    marks.After(Delay(100, Clock::Scaled, inPass.Token()), 1).Forget();
    marks.CancelAtNextFrame(inPass, 2).Forget();
    marks.After(Delay(100, Clock::Scaled, betweenFrames.Token()), 3).Forget();
    marks.After(Delay(100, Clock::Scaled, inPass.Token()), 4).Forget();
    marks.After(Yield(FramePoint::Update), 5).Forget();
    marks.After(DelayFrames(1, inPass.Token()), 6).Forget();
    marks.After(Delay(100, Clock::Scaled, inPass.Token()), 7).Forget();
    Frames();
    EXPECT_EQ(marks.Ids(), (std::vector{2, -4, 5, -6, -7}));
    betweenFrames.Cancel();
    Frames();
    EXPECT_EQ(marks.Ids(), (std::vector{2, -4, 5, -6, -7, -1, -3}));
    Frames(10);
    EXPECT_EQ(marks.marks.size(), 7U);
}

TEST_F(TimedWaits, ManyWaitsResumeOnTimeWhileOthersAreDestroyedAmongThem) {
    // Waits of every line of time and length, a fifth of them gone part way: each of the rest resumes at its own
    // frame, those of a frame in the order in which they began.
    Marks kept;
    std::vector<std::unique_ptr<Marks>> doomed;
    const std::int64_t start = Time::FrameCount();
    std::vector<Marks::Mark> expected;
    constexpr int kWaits = 300;
    constexpr int kLongest = 23;
    for (int id = 0; id < kWaits; ++id) {
        const int frames = (id * 37) % kLongest + 1;
        Marks& owner = id % 5 == 2 ? *doomed.emplace_back(std::make_unique<Marks>()) : kept;
        switch (id % 3) {
            case 0: owner.After(Delay(frames * kFrame, Clock::Scaled), id).Forget(); break;
            case 1: owner.After(Delay(frames * kFrame, Clock::Unscaled), id).Forget(); break;
            default: owner.After(DelayFrames(frames), id).Forget(); break;
        }
        if (&owner == &kept) expected.push_back({start + frames, id, false});
    }
    std::ranges::stable_sort(expected, {}, &Marks::Mark::frame);
    Frames(4);
    doomed.clear();
    Frames(kLongest);
    EXPECT_EQ(kept.marks, expected);
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
}

TEST_F(TimedWaits, ThoseStillWaitingAtShutdownEndWithTheOthers) {
    Marks marks;
    CancellationSource source;
    marks.After(Delay(100, Clock::Scaled), 1).Forget();
    marks.After(Yield(FramePoint::Update), 2).Forget();
    marks.After(DelayFrames(1000, source.Token()), 3).Forget();
    marks.After(Delay(100, Clock::Unscaled, source.Token()), 4).Forget();
    Frames();
    source.Cancel();
    Restart();
    // The marks themselves live on, and are reported; none of their tasks is.
    EXPECT_THAT(log.TakeWarnings(), Each(HasSubstr(" 0 tasks")));
    EXPECT_EQ(detail::TaskCore::LiveCount(), 0);
    Frames(2);
    EXPECT_THAT(marks.Ids(), ElementsAre(2));
}

}  // namespace
}  // namespace zarv
