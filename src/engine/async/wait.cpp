#include "engine/async/wait.h"

#include <array>
#include <vector>

#include "engine/core/prefetch.h"

namespace zarv {
namespace {

/// Most waits are polled and left waiting, which is quicker than fetching the next from memory.
constexpr std::size_t kFetchAhead = 4;
/// A wait fetched that far ahead has arrived by then, and names the task that it resumes and the token that it asks:
/// an enemy's tree resumes in every frame, so those are asked for too before it is reached.
constexpr std::size_t kFetchTaskAhead = 2;

/// For each frame point, the waits in the order in which they began; null where one has left.
constinit std::array<std::vector<FrameWait*>, 4> queues;

std::vector<FrameWait*>& QueueOf(FramePoint point) {
    return queues[static_cast<int>(point)];
}

}  // namespace

void FrameWait::Enter(detail::TaskCore& waiter) {
    task = &waiter;
    place = QueueOf(point).size();
    QueueOf(point).push_back(this);
    waiter.Suspend();
}

void FrameWait::Leave() {
    QueueOf(point)[place] = nullptr;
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
    if (point == FramePoint::Update) detail::TaskCore::WakeWaitersOfAbandoned();

    std::vector<FrameWait*>& queue = QueueOf(point);
    const std::size_t waitingBefore = queue.size();
    for (std::size_t index = 0; index < waitingBefore; ++index) {
        FetchAhead<FrameWait>(queue, index + kFetchAhead);
        if (index + kFetchTaskAhead < waitingBefore) {
            if (const FrameWait* soon = queue[index + kFetchTaskAhead]) {
                __builtin_prefetch(soon->task);
                soon->token.FetchAhead();
            }
        }
        FrameWait* wait = queue[index];
        if (!wait || !wait->Poll()) continue;
        detail::TaskCore* waiter = wait->task;
        wait->Leave();
        waiter->Resume();
    }

    // Those before the first gap keep their places, and are not fetched from memory again to be told so.
    std::size_t kept = 0;
    while (kept < queue.size() && queue[kept]) ++kept;
    for (std::size_t index = kept; index < queue.size(); ++index) {
        FrameWait* wait = queue[index];
        if (!wait) continue;
        wait->place = kept;
        queue[kept++] = wait;
    }
    queue.resize(kept);
}

void FrameWait::AbandonAll() {
    for (std::vector<FrameWait*>& queue : queues) {
        for (std::size_t index = 0; index < queue.size(); ++index) {
            if (queue[index]) queue[index]->task->Abandon();
        }
        queue.clear();
    }
}

}  // namespace zarv
