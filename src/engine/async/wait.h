#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/time.h"

// What a task can wait for. A wait that is given a cancelled token throws `Cancelled` at once; a wait whose token
// is cancelled later throws it when its frame point next comes. Waiters resume in the order in which they began.
namespace zarv {
namespace detail {
class TimedWaits;
}

/// Where in a frame waiting tasks resume. `FixedUpdate` and `Update` come just before the components' callbacks.
ZARV_ENUM(FramePoint, FixedUpdate, Update, AfterLateUpdate, EndOfFrame);

/// Waits until a frame point at which `IsOver` says so. Derive from it to make something else awaitable.
class [[nodiscard]] FrameWait {
public:
    FrameWait(FramePoint point, CancellationToken token) : token(std::move(token)), point(point) {}
    FrameWait(const FrameWait& other)
        : token(other.token), point(other.point), fetchesForResume(other.fetchesForResume), timed(other.timed) {}
    FrameWait& operator=(const FrameWait&) = delete;
    virtual ~FrameWait() {
        if (task) Leave();
    }

    bool await_ready() const { return token.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Enter(*waiter.promise().state);
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
        token.ThrowIfCancelled();
    }

    /// The frame loop calls this at each point.
    static void ResumeAll(FramePoint point);
    /// Stops every task that waits for a frame point; shutdown does this.
    static void AbandonAll();

protected:
    /// For a wait that has `FetchForResume` ask for something: the pass calls it for these alone, and most waits
    /// are spared two calls in every pass.
    void FetchesForResume() { fetchesForResume = true; }

private:
    friend class TimedWait;
    friend class detail::TimedWaits;

    virtual bool IsOver() { return true; }
    /// Asks the processor for what the waiter reads once it resumes, beyond its task: the pass calls this for each
    /// wait a few places before it comes to it, `early` first, when only what tells where the rest lies can arrive in
    /// time, and then again nearer. Every enemy's tree resumes in every frame, and would otherwise wait for
    /// each of its nodes in turn. Only a hint: nothing changes but the time.
    virtual void FetchForResume(bool /*early*/) const {}

    void Enter(detail::TaskCore& waiter);
    void Leave();
    bool Poll();

    CancellationToken token;
    std::exception_ptr error;
    detail::TaskCore* task = nullptr;
    /// When it began, counted over all waits: those of one pass resume in this order, wherever they are kept.
    std::uint64_t order = 0;
    /// Where it is kept: its place in its point's queue, or a timed wait's in its line of time.
    std::uint32_t place = 0;
    FramePoint point;
    bool fetchesForResume = false;
    /// A `TimedWait`, which the update pass keeps apart from the others.
    bool timed = false;
};

/// A wait that is over once a time known at its start has come, on a clock or in frames. The update pass keeps it
/// aside, unread, until that time comes or its token cancels, where every other wait is asked at every pass: a crowd's
/// waits for later cost the frames before nothing. It resumes at the same pass and in the same order as it would if it
/// were asked.
class [[nodiscard]] TimedWait : public FrameWait {
public:
    /// Which time it waits for: that of a `Clock`, in seconds, or the frame count.
    enum class Line : std::uint8_t { Scaled, Unscaled, Real, Frames };

    TimedWait(const TimedWait& other) : FrameWait(other), due(other.due), line(other.line) {}
    TimedWait& operator=(const TimedWait&) = delete;
    ~TimedWait() override {
        if (task) Leave();
    }

    /// Where that line of time stands in this frame.
    static double Now(Line line);

protected:
    TimedWait(Line line, double due, CancellationToken token)
        : FrameWait(FramePoint::Update, std::move(token)), due(due), line(line) {
        timed = true;
    }

private:
    friend class FrameWait;
    friend class detail::TimedWaits;
    enum class Kept : std::uint8_t { Nowhere, InLine, Due, Cancelled, Queued };

    bool IsOver() override { return Now(line) >= due; }

    double due;
    CancellationRegistration onCancel;
    Line line;
    Kept kept = Kept::Nowhere;
};

/// Waits for the next time the frame loop reaches `point`, which may be in this frame.
inline FrameWait Yield(FramePoint point, CancellationToken token = {}) {
    return {point, std::move(token)};
}

/// Waits for the update point of a later frame.
class [[nodiscard]] DelayFrames : public TimedWait {
public:
    explicit DelayFrames(int frames, CancellationToken token = {})
        : TimedWait(Line::Frames, static_cast<double>(Time::FrameCount() + frames), std::move(token)) {}
};

inline DelayFrames NextFrame(CancellationToken token = {}) {
    return DelayFrames(1, std::move(token));
}

/// Waits for the first update point at which that many seconds have passed on the clock.
class [[nodiscard]] Delay : public TimedWait {
public:
    Delay(double seconds, Clock clock, CancellationToken token = {})
        : TimedWait(LineOf(clock), Time::Now(clock) + seconds - kSlack, std::move(token)) {}

private:
    /// Keeps rounding from adding a frame to a delay of a whole number of frames.
    static constexpr double kSlack = 1e-5;

    static Line LineOf(Clock clock) {
        switch (clock) {
            case Clock::Scaled: return Line::Scaled;
            case Clock::Unscaled: return Line::Unscaled;
            case Clock::Real: return Line::Real;
        }
        return Line::Scaled;
    }
};

/// Waits until the condition holds. It is first tested at the next update point, never in the call.
class [[nodiscard]] Until : public FrameWait {
public:
    explicit Until(std::function<bool()> condition, CancellationToken token = {}, FramePoint point = FramePoint::Update)
        : FrameWait(point, std::move(token)), condition(std::move(condition)) {}

private:
    bool IsOver() override { return condition(); }

    std::function<bool()> condition;
};

inline Until While(std::function<bool()> condition, CancellationToken token = {}) {
    return Until([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace zarv
