/*
 * Keeps timed waits out of the update queue until they matter. Each line of time has a heap
 * ordered by due time, so a pass looks only at the front to find what has come due. Those waits,
 * and the cancelled ones, move to a list sorted by when they began, which the pass resumes in step
 * with the ordinary queue. A wait's `kept` names the container that holds it, and each move
 * between containers has to update it, because leaving and cancelling both go by it.
 */
#include "engine/async/timed_waits.h"

#include <algorithm>
#include <array>

#include "engine/async/task_core.h"

namespace zarv {
namespace detail {
namespace {

constexpr std::size_t kLines = 4;

/// For each line of time, a heap of its waits, the soonest due at the front; each wait knows its place in it.
constinit std::array<std::vector<TimedWaits::Kept>, kLines> lines;
/// Those whose token cancelled outside a pass, or behind it: due at the next.
constinit std::vector<TimedWait*> cancelled;
constinit bool inPass = false;
/// The first order of the waits that began during the pass, which it leaves for the next.
constinit std::uint64_t passEnd = 0;

}  // namespace

// The enum's value is the index, and `BeginPass` casts the index back, so `kLines` must match the
// number of lines.
std::vector<TimedWaits::Kept>& TimedWaits::LineOf(const TimedWait& wait) {
    return lines[static_cast<std::size_t>(wait.line)];
}

void TimedWaits::Place(std::vector<Kept>& line, std::size_t at, Kept kept) {
    kept.wait->place = static_cast<std::uint32_t>(at);
    line[at] = kept;
}

void TimedWaits::SiftUp(std::vector<Kept>& line, std::size_t at) {
    const Kept moving = line[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!(moving < line[parent])) break;
        Place(line, at, line[parent]);
        at = parent;
    }
    Place(line, at, moving);
}

// The children of place 1 are 3 and 4; the smaller one moves up, so that it may stand above its
// sibling.
void TimedWaits::SiftDown(std::vector<Kept>& line, std::size_t at) {
    const Kept moving = line[at];
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= line.size()) break;
        if (child + 1 < line.size() && line[child + 1] < line[child]) ++child;
        if (!(line[child] < moving)) break;
        Place(line, at, line[child]);
        at = child;
    }
    Place(line, at, moving);
}

void TimedWaits::Enter(TimedWait& wait) {
    std::vector<Kept>& line = LineOf(wait);
    line.push_back({wait.due, wait.order, &wait});
    SiftUp(line, line.size() - 1);
    wait.kept = TimedWait::Kept::InLine;
    // Registered last, since `OnCancelled` ignores a wait that is not marked as in line. The
    // callback holds the wait's address, so it must be disposed of before the wait goes.
    if (wait.token.CanBeCancelled()) wait.onCancel = wait.token.Register([&wait] { OnCancelled(wait); });
}

void TimedWaits::TakeFromLine(TimedWait& wait) {
    std::vector<Kept>& line = LineOf(wait);
    const std::size_t at = wait.place;
    const Kept last = line.back();
    line.pop_back();
    if (at == line.size()) return;
    // The last entry fills the hole and may have to go either way, as it can come from another
    // branch. With due times 1, 10, 2, 11, 12, 3, 4, taking out 11 puts 4 below 10, and it must
    // rise.
    Place(line, at, last);
    SiftDown(line, at);
    SiftUp(line, last.wait->place);
}

void TimedWaits::AddDue(TimedWait& wait) {
    // Behind the waits that the pass has come to, all of which began before this one.
    const auto at = std::upper_bound(due.begin() + static_cast<std::ptrdiff_t>(dueAt), due.end(), wait.order,
                                     [](std::uint64_t order, const auto& entry) { return order < entry.first; });
    // Never lands before `dueAt`, so the entries already passed keep their places.
    due.insert(at, {wait.order, &wait});
    wait.kept = TimedWait::Kept::Due;
}

void TimedWaits::OnCancelled(TimedWait& wait) {
    if (wait.kept != TimedWait::Kept::InLine) return;
    // With the pass at 7 and its end at 20, a cancelled wait of order 12 still resumes in this
    // pass; orders 5 and 20 are left for the next.
    TakeFromLine(wait);
    // Asked in turn, it would be found over when the pass came to it, if the pass has still to.
    if (inPass && wait.order > passAt && wait.order < passEnd) return AddDue(wait);
    cancelled.push_back(&wait);
    wait.kept = TimedWait::Kept::Cancelled;
}

void TimedWaits::Leave(TimedWait& wait) {
    switch (wait.kept) {
        case TimedWait::Kept::InLine: TakeFromLine(wait); break;
        case TimedWait::Kept::Due:
            for (std::size_t at = dueAt; at < due.size(); ++at) {
                // Emptied rather than erased, so that `dueAt` and the places after it stay valid
                // while the pass is resuming.
                if (due[at].second == &wait) due[at].second = nullptr;
            }
            break;
        case TimedWait::Kept::Cancelled: std::erase(cancelled, &wait); break;
        case TimedWait::Kept::Nowhere:
        case TimedWait::Kept::Queued: break;
    }
    wait.kept = TimedWait::Kept::Nowhere;
    wait.onCancel.Dispose();
}

void TimedWaits::BeginPass(std::uint64_t end) {
    inPass = true;
    passEnd = end;
    passAt = 0;
    due.clear();
    dueAt = 0;
    for (std::size_t index = 0; index < kLines; ++index) {
        std::vector<Kept>& line = lines[index];
        const double now = TimedWait::Now(static_cast<TimedWait::Line>(index));
        while (!line.empty() && line.front().due <= now) {
            TimedWait& wait = *line.front().wait;
            TakeFromLine(wait);
            due.emplace_back(wait.order, &wait);
            wait.kept = TimedWait::Kept::Due;
        }
    }
    for (TimedWait* wait : cancelled) {
        due.emplace_back(wait->order, wait);
        wait->kept = TimedWait::Kept::Due;
    }
    cancelled.clear();
    std::ranges::sort(due, {}, &std::pair<std::uint64_t, TimedWait*>::first);
}

void TimedWaits::ResumeBefore(std::uint64_t order) {
    while (dueAt < due.size() && due[dueAt].first < order) {
        // Copied out, since a resumed task can cancel a token and so insert into `due`, which may
        // move its storage.
        const auto [began, wait] = due[dueAt++];
        if (!wait) continue;
        // Set before the resume, so that a cancellation made by the task is sorted against this
        // wait.
        passAt = began;
        wait->kept = TimedWait::Kept::Nowhere;
        wait->onCancel.Dispose();
        // Cleared before the resume, which may destroy the wait: its destructor leaves only while
        // `task` is set.
        TaskCore* waiter = std::exchange(wait->task, nullptr);
        waiter->Resume();
    }
}

void TimedWaits::EndPass() {
    // Drains the list, including waits that a cancellation adds meanwhile, as `AddDue` is given
    // only orders below `passEnd`. `inPass` has to hold until then.
    ResumeBefore(passEnd);
    due.clear();
    dueAt = 0;
    inPass = false;
}

void TimedWaits::HandOver(std::vector<FrameWait*>& queue) {
    std::vector<TimedWait*> timed(cancelled.begin(), cancelled.end());
    for (std::vector<Kept>& line : lines) {
        for (const Kept& kept : line) timed.push_back(kept.wait);
        line.clear();
    }
    for (std::size_t at = dueAt; at < due.size(); ++at) {
        if (due[at].second) timed.push_back(due[at].second);
    }
    cancelled.clear();
    due.clear();
    dueAt = 0;
    std::ranges::sort(timed, {}, &FrameWait::order);

    std::vector<FrameWait*> merged;
    merged.reserve(queue.size() + timed.size());
    auto next = timed.begin();
    const auto add = [&](FrameWait* wait) {
        // `FrameWait::Leave` searches from this place towards the front, so a wait must not stand
        // behind its noted place.
        wait->place = static_cast<std::uint32_t>(merged.size());
        merged.push_back(wait);
    };
    // Both sequences are in order of beginning: a queue of 2, null, 8 and timed waits 5, 9 become
    // 2, 5, 8, 9.
    for (FrameWait* wait : queue) {
        if (!wait) continue;
        for (; next != timed.end() && (*next)->order < wait->order; ++next) add(*next);
        add(wait);
    }
    for (; next != timed.end(); ++next) add(*next);
    for (TimedWait* wait : timed) {
        // Sends a later `Leave` to the update queue instead of the containers emptied here.
        wait->kept = TimedWait::Kept::Queued;
        wait->onCancel.Dispose();
    }
    queue = std::move(merged);
}

}  // namespace detail

double TimedWait::Now(Line line) {
    // Frames are counted by the line apart; the cast below needs the other lines to have the same
    // values as their clocks.
    if (line == Line::Frames) return static_cast<double>(Time::FrameCount());
    return Time::Now(static_cast<Clock>(line));
}

}  // namespace zarv
