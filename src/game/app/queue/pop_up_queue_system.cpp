#include "game/app/queue/pop_up_queue_system.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/static.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/queue/player_holds.h"
#include "game/app/startup/r_scene_loader.h"

namespace zarv {

namespace {

constexpr double kPauseSeconds = PopUpQueueSystem::kPauseSeconds;

struct Queue : Tracked {
    /// The pop-ups not yet closed, without those that were destroyed.
    std::vector<Ref<IQueuable>>& Waiting() {
        std::erase(queuableList, nullptr);
        return queuableList;
    }

    bool HoldsCurrent() { return currentTask && std::ranges::count(queuableList, currentTask) > 0; }

    Task<> ShowCurrentAfterPause() {
        co_await Delay(kPauseSeconds, Clock::Real, pendingShow.Renew());
        if (!HoldsCurrent()) co_return;
        if (PlayerHolds::IsHeld()) {
            // Put off to the queue's next run: the pop-up stays first in line, and its button still opens it.
            currentTask->hideTask = nullptr;
            currentTask = nullptr;
            co_return;
        }
        const std::string panelName = currentTask->PanelName();
        ++queueCount;
        currentTask->ShowView();
        shown = currentTask;
        steppedAside = false;
        RAnalytics::Economy::IAPPopUpShown(panelName, "app_open");
    }

    void Finish() {
        queueCount = 0;
        PopUpQueueSystem::OnDidPopUpQueueFinished.Invoke();
    }

    /// Hides the open pop-up while a ride, a cinematic or the tutorial takes the screen, and puts it back after.
    void StepAsideForTheGamesOwnMoments() {
        if (!shown || shown != currentTask) {
            shown = nullptr;
            return;
        }
        if (!steppedAside && (PlayerHolds::IsInACinematic() || *TutorialFlag::isTutorial)) {
            steppedAside = true;
            shown->HideView();
        } else if (steppedAside && !PlayerHolds::IsHeld()) {
            steppedAside = false;
            shown->ShowView();
        }
    }

    std::vector<Ref<IQueuable>> queuableList;
    Ref<IQueuable> currentTask;
    /// The pop-up that the queue put up and that is not closed yet.
    Ref<IQueuable> shown;
    bool steppedAside = false;
    CancellationSource pendingShow;
    int queueCount = 0;
};

Static<Queue> queue;

}  // namespace

void IQueuable::Close() {
    // A copy, since the queue's hide task clears itself.
    if (const Action task = hideTask) {
        task();
    } else {
        HideView();
    }
}

Task<> PopUpQueueSystem::StartAfterLoading() {
    const Ref<RSceneLoader> loader = FindInScenes<RSceneLoader>();
    if (!loader) co_return;
    queue->queueCount = 0;
    co_await Until([loader] { return loader->IsSceneLoaded(); });
    co_await Delay(kPauseSeconds, Clock::Real);
    // The opening is the offers' own pause: they wait out what the opening itself shows first. The tutorial is no
    // such show; offers that find it running wait for the queue's next run.
    while (PlayerHolds::IsHeld() && !*TutorialFlag::isTutorial) co_await Delay(kPauseSeconds, Clock::Real);
    StartQueue();
}

void PopUpQueueSystem::OnUpdate() {
    queue->StepAsideForTheGamesOwnMoments();
}

void PopUpQueueSystem::AddToQueue(Ref<IQueuable> popUp) {
    queue->Waiting().push_back(popUp);
}

void PopUpQueueSystem::RemoveFromQueue(Ref<IQueuable> popUp) {
    auto& waiting = queue->Waiting();
    if (const auto found = std::ranges::find(waiting, popUp); found != waiting.end()) waiting.erase(found);
}

void PopUpQueueSystem::StartQueue() {
    if (queue->Waiting().empty() || queue->HoldsCurrent()) return;
    if (queue->queueCount >= kMaxQueueCount) {
        CancelQueue();
        return;
    }
    queue->currentTask = queue->Waiting().front();
    queue->currentTask->hideTask = &HideCurrentTask;
    queue->ShowCurrentAfterPause().Forget();
}

void PopUpQueueSystem::CancelQueue() {
    for (const Ref<IQueuable>& popUp : std::exchange(queue->Waiting(), {})) popUp->hideTask = nullptr;
    // One that stepped aside is dropped with the rest; its button still opens it.
    queue->currentTask = nullptr;
    queue->shown = nullptr;
    queue->Finish();
}

void PopUpQueueSystem::HideCurrentTask() {
    const Ref<IQueuable> closed = std::exchange(queue->currentTask, nullptr);
    queue->shown = nullptr;
    if (!closed) return;
    closed->hideTask = nullptr;
    RemoveFromQueue(closed);
    closed->HideView();
    StartQueue();
    if (queue->Waiting().empty()) queue->Finish();
}

Ref<IQueuable> PopUpQueueSystem::GetLastPopUp() {
    return queue->Waiting().empty() ? nullptr : queue->Waiting().back();
}

int PopUpQueueSystem::QueueCount() {
    return queue->queueCount;
}

}  // namespace zarv
