#include "engine/async/wait.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/async/timed_waits.h"
#include "engine/core/prefetch.h"

namespace zarv {
namespace {

/// Most waits are polled and left waiting, which is quicker than fetching the next from memory.
constexpr std::size_t kFetchAhead = 6;
/// A wait fetched that far ahead has arrived by then, and tells where what its waiter reads first lies.
constexpr std::size_t kFetchNoteAhead = 4;
/// The fewest waits in a pass for which the waits are asked what their waiters read: what fewer of them read stays in
/// the caches from one frame to the next, and asking for it only costs the pass its calls. A crowd of a thousand
/// enemies no longer fits there.
constexpr std::size_t kWaitsToAskAheadFor = 1024;
/// A wait fetched that far ahead has arrived by then, and names the task that it resumes and the token that it asks:
/// an enemy's tree resumes in every frame, so those are asked for too before it is reached.
constexpr std::size_t kFetchTaskAhead = 2;

/// What resuming a task reads of it lies at the end of its first line and the start of the next: placed where the heap
/// had room, a task is always read from its second line and at times from its first as well. Asked for by its first
/// line alone, every enemy's resumed task would keep the pass waiting for the second.
constexpr std::uintptr_t kResumedLines = 2;
constexpr std::uintptr_t kLineBytes = 64;

void FetchResumed(const detail::TaskCore* task) {
    const auto start = reinterpret_cast<std::uintptr_t>(task);
    for (std::uintptr_t line = 0; line < kResumedLines; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(start + line * kLineBytes));
}

/// For each frame point, the waits in the order in which they began; null where one has left.
constinit std::array<std::vector<FrameWait*>, 4> queues;
/// For each frame point, the first place that a wait has left since its pass began; none is `kNoPlace`.
constexpr std::size_t kNoPlace = std::numeric_limits<std::size_t>::max();
constinit std::array<std::size_t, 4> firstLeftPlaces{kNoPlace, kNoPlace, kNoPlace, kNoPlace};

std::vector<FrameWait*>& QueueOf(FramePoint point) {
    return queues[static_cast<int>(point)];
}

/// The order of the next wait to begin.
constinit std::uint64_t nextOrder = 0;

}  // namespace

void FrameWait::Enter(detail::TaskCore& waiter) {
    task = &waiter;
    order = nextOrder++;
    if (timed) {
        detail::TimedWaits::Enter(static_cast<TimedWait&>(*this));
    } else {
        place = static_cast<std::uint32_t>(QueueOf(point).size());
        QueueOf(point).push_back(this);
    }
    waiter.Suspend();
}

void FrameWait::Leave() {
    if (timed && static_cast<TimedWait*>(this)->kept != TimedWait::Kept::Queued) {
        detail::TimedWaits::Leave(static_cast<TimedWait&>(*this));
        task = nullptr;
        return;
    }
    // Waits only ever move towards the front, so the place noted is where it is or after it.
    std::vector<FrameWait*>& queue = QueueOf(point);
    for (std::size_t at = std::min<std::size_t>(place + 1, queue.size()); at > 0;) {
        if (queue[--at] != this) continue;
        queue[at] = nullptr;
        std::size_t& firstLeft = firstLeftPlaces[static_cast<int>(point)];
        firstLeft = std::min(firstLeft, at);
        break;
    }
    task = nullptr;
}

bool FrameWait::Poll() {
    try {
        return token.IsCancelled() || IsOver();
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

void FrameWait::ResumeAll(FramePoint point) {
    // Only the update pass has timed waits, kept apart: it resumes those that are due among the others, in order.
    const bool timing = point == FramePoint::Update;
    if (timing) {
        detail::TaskCore::WakeWaitersOfAbandoned();
        detail::TimedWaits::BeginPass(nextOrder);
    }

    std::vector<FrameWait*>& queue = QueueOf(point);
    std::size_t& firstLeft = firstLeftPlaces[static_cast<int>(point)];
    firstLeft = kNoPlace;
    const std::size_t waitingBefore = queue.size();
    // Each wait that goes on waiting moves up at once into the first free place, while it is still in the cache:
    // moved later, every enemy's waits would be fetched from memory a second time just to be told where they are.
    std::size_t kept = 0;
    const bool asksAhead = waitingBefore >= kWaitsToAskAheadFor;
    for (std::size_t index = 0; index < waitingBefore; ++index) {
        FetchAhead<FrameWait>(queue, index + kFetchAhead);
        if (index + kFetchTaskAhead < waitingBefore) {
            if (const FrameWait* soon = queue[index + kFetchTaskAhead]) {
                FetchResumed(soon->task);
                soon->token.FetchAhead();
                if (asksAhead && soon->fetchesForResume) soon->FetchForResume(false);
            }
        }
        if (asksAhead && index + kFetchNoteAhead < waitingBefore) {
            const FrameWait* later = queue[index + kFetchNoteAhead];
            if (later && later->fetchesForResume) later->FetchForResume(true);
        }
        if (index + 1 < waitingBefore) {
            if (const FrameWait* next = queue[index + 1]) next->task->FetchFrame();
        }
        FrameWait* wait = queue[index];
        if (!wait) continue;
        if (timing) {
            if (detail::TimedWaits::NextDue() < wait->order) {
                detail::TimedWaits::ResumeBefore(wait->order);
                wait = queue[index];
                if (!wait) continue;
            }
            detail::TimedWaits::PassAt(wait->order);
        }
        if (!wait->Poll()) {
            if (kept != index) {
                queue[index] = nullptr;
                queue[kept] = wait;
                wait->place = static_cast<std::uint32_t>(kept);
            }
            ++kept;
            continue;
        }
        detail::TaskCore* waiter = wait->task;
        queue[index] = nullptr;
        wait->task = nullptr;
        waiter->Resume();
    }
    if (timing) detail::TimedWaits::EndPass();

    // What is left to close up: the waits that began in the meantime, and the places of those that were destroyed
    // while they waited. Their notes of their places are left as they were, which `Leave` allows. The waits kept
    // stand together at the front unless one of them has left since, and the pass emptied every place after them
    // up to those that began: every enemy waits again in every frame, and walking them all again would be slow.
    std::size_t from = waitingBefore;
    if (firstLeft < kept) from = kept = firstLeft;
    for (std::size_t index = from; index < queue.size(); ++index) {
        if (FrameWait* wait = queue[index]) queue[kept++] = wait;
    }
    queue.resize(kept);
}

void FrameWait::AbandonAll() {
    detail::TimedWaits::HandOver(QueueOf(FramePoint::Update));
    for (std::vector<FrameWait*>& queue : queues) {
        for (std::size_t index = 0; index < queue.size(); ++index) {
            if (queue[index]) queue[index]->task->Abandon();
        }
        queue.clear();
    }
}

}  // namespace zarv
