#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/async/wait.h"

// The update pass's keeping of its timed waits, for wait.cpp alone.
namespace zarv::detail {

/// Each line of time's timed waits, by the time they are due, until they are; then the pass's due waits in the order
/// in which they began, which it resumes among the others in that order. A wait whose token cancels is due at once.
class TimedWaits {
public:
    static void Enter(TimedWait& wait);
    /// For a wait destroyed while it waits.
    static void Leave(TimedWait& wait);

    /// At the start of an update pass that resumes the waits that began before `end`: takes those that are due now.
    static void BeginPass(std::uint64_t end);
    /// Resumes, in order, the due waits that began before `order`; the pass then comes to a wait that began then.
    static void ResumeBefore(std::uint64_t order);
    /// After the pass has resumed them all.
    static void EndPass();

    /// Hands every timed wait over to the update queue, in order, for shutdown to abandon them with the others there.
    static void HandOver(std::vector<FrameWait*>& queue);

    /// When the next due wait of this pass began; none is the largest order.
    static std::uint64_t NextDue() {
        return dueAt < due.size() ? due[dueAt].first : std::numeric_limits<std::uint64_t>::max();
    }
    /// The pass has come to the wait that began then: a wait cancelled from now on that began later is due in it.
    static void PassAt(std::uint64_t order) { passAt = order; }

    /// A wait in its line of time.
    struct Kept {
        double due;
        std::uint64_t order;
        TimedWait* wait;

        bool operator<(const Kept& other) const { return due < other.due || (due == other.due && order < other.order); }
    };

private:
    /// The waits due in this pass, by when they began; null where one has left since.
    static constinit inline std::vector<std::pair<std::uint64_t, TimedWait*>> due;
    /// The first of them that the pass has still to resume.
    static constinit inline std::size_t dueAt = 0;
    static constinit inline std::uint64_t passAt = 0;

    static std::vector<Kept>& LineOf(const TimedWait& wait);
    static void OnCancelled(TimedWait& wait);
    static void TakeFromLine(TimedWait& wait);
    static void AddDue(TimedWait& wait);
    static void SiftUp(std::vector<Kept>& line, std::size_t at);
    static void SiftDown(std::vector<Kept>& line, std::size_t at);
    static void Place(std::vector<Kept>& line, std::size_t at, Kept kept);
};

}  // namespace zarv::detail
