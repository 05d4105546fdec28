/*
 * Holds up a scripted sequence for a time or until the pop-up queue is done. The pop-up wait joins
 * an event to a polled flag: `OnQueueFinished` sets `closed`, and the coroutine sees it at a later
 * check.
 */
#include "game/composite/nodes/wait_actions.h"

#include "game/app/queue/pop_up_queue_system.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

void WaitForSeconds::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("waitSeconds", waitSeconds);
}

Task<CompositeResult> WaitForSeconds::OnRunning(CancellationToken token) {
    co_await Delay(waitSeconds, Clock::Scaled, std::move(token));
    co_return CompositeResult::Succeed;
}

void DelayForMiliseconds::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("delayMiliseconds", delayMiliseconds);
}

Task<CompositeResult> DelayForMiliseconds::OnRunning(CancellationToken token) {
    // Dividing by a floating-point number keeps the fraction: 250 gives 0.25, where whole numbers
    // would give 0.
    co_await Delay(delayMiliseconds / 1000.0, Clock::Scaled, std::move(token));
    co_return CompositeResult::Succeed;
}

Task<CompositeResult> WaitUntilLastOfferPopUpClosed::OnRunning(CancellationToken token) {
    // With no last pop-up there is nothing to wait for.
    if (!PopUpQueueSystem::GetLastPopUp()) closed = true;
    // After a cancel that came earlier, `OnCompositeTerminated` would not follow to remove the
    // handler, so none is added.
    if (!closed && !token.IsCancelled()) {
        PopUpQueueSystem::OnDidPopUpQueueFinished.Add(this, &WaitUntilLastOfferPopUpClosed::OnQueueFinished);
    }
    co_await Until([this] { return closed; }, std::move(token));
    co_return CompositeResult::Succeed;
}

void WaitUntilLastOfferPopUpClosed::OnCompositeTerminated() {
    CompositeObject::OnCompositeTerminated();
    // A cancelled run must not leave its handler behind, or the next run would add a second one.
    PopUpQueueSystem::OnDidPopUpQueueFinished.RemoveAll(this);
}

void WaitUntilLastOfferPopUpClosed::OnQueueFinished() {
    closed = true;
    PopUpQueueSystem::OnDidPopUpQueueFinished.RemoveAll(this);
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
