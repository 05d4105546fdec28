/*
 * Runs a timed camera hint when a goal that it answers is asked for. The event stores the goal and
 * starts Activate, which holds the active flag around Show, the part that subclasses replace.
 */
#include "game/progression/guidance/hint_camera_timer_action.h"

namespace zarv {

namespace {

constexpr int kPriority = 99;

}  // namespace

void HintCameraTimerAction::OnEnable() {
    HintQuestItem::OnHintQuestItem.Add(this, &HintCameraTimerAction::OnHintQuestItem);
}

void HintCameraTimerAction::OnDisable() {
    HintQuestItem::OnHintQuestItem.Remove(this, &HintCameraTimerAction::OnHintQuestItem);
}

void HintCameraTimerAction::OnHintQuestItem(const HintQuestItem& item) {
    // Checked before goal is written, so a request during a run cannot change the goal that Show
    // is working with.
    if (active || !Answers(item)) return;
    goal = item;
    Run(Activate());
}

Task<> HintCameraTimerAction::Activate(CancellationToken token) {
    if (std::exchange(active, true)) co_return;
    co_await Show(token);
    active = false;
}

Task<> HintCameraTimerAction::Show(CancellationToken token) {
    RaiseCamera(*vCam, kPriority);
    co_await Linger(waitTime, token);
    DropCamera(*vCam);
    // With a waitTime of 3 the camera is live for 3 seconds, and another 1.5 pass before active is
    // cleared and a new request is taken.
    co_await Linger(waitTime / 2, token);
}

Task<> HintCameraTimerAction::Linger(double seconds, CancellationToken token) {
    const double end = Time::Now() + seconds;
    co_await Until([end, token] { return token.IsCancelled() || Time::Now() >= end; });
}

}  // namespace zarv
