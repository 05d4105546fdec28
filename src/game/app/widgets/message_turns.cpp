/*
 * Keeps one shared list of holders and raises its event only when the list stops or starts being
 * empty, so overlapping screens count as a single turn. View events add and remove holders, while
 * canvas groups follow the event with a fade. The toast queue does not consult the list: its
 * caller decides when to take the next one.
 */
#include "game/app/widgets/message_turns.h"

#include <algorithm>
#include <vector>

#include "engine/core/static.h"
#include "engine/ui/ui_tweens.h"

namespace zarv {
namespace {

/// More than this waiting, and the oldest no longer matter.
constexpr std::size_t kMostWaiting = 3;
constexpr float kFadeSeconds = 0.2f;

Static<std::vector<const void*>> holders;
Static<Event<bool>> heldChanged;

}  // namespace

bool MessageTurns::IsHeld() {
    return !holders->empty();
}

Event<bool>& MessageTurns::OnHeldChanged() {
    return *heldChanged;
}

void MessageTurns::Hold(const void* holder) {
    // A holder counts once however often it asks, so one release is enough to let go.
    if (std::ranges::find(*holders, holder) != holders->end()) return;
    holders->push_back(holder);
    if (holders->size() == 1) heldChanged->Invoke(true);
}

void MessageTurns::Release(const void* holder) {
    // A view that hides and is then disabled releases twice; the second call stops here instead of
    // raising false again.
    if (std::erase(*holders, holder) == 0) return;
    if (holders->empty()) heldChanged->Invoke(false);
}

void HoldsMessages::OnCreate() {
    view = &Require<UiView>();
    view->OnShowStarted.Add(this, [this] { MessageTurns::Hold(this); });
    view->OnHideStarted.Add(this, [this] { MessageTurns::Release(this); });
}

void HoldsMessages::OnDisable() {
    MessageTurns::Release(this);
}

void YieldsToMessages::OnCreate() {
    group = &Require<CanvasGroup>();
    MessageTurns::OnHeldChanged().Add(this, [this](bool held) { Follow(held, kFadeSeconds); });
    // Catches up with a turn taken before this object was created, at once and without a fade.
    Follow(MessageTurns::IsHeld(), 0);
}

void YieldsToMessages::Follow(bool held, float seconds) {
    fade.Kill();
    if (seconds <= 0) {
        group->SetAlpha(held ? 0 : 1);
    } else {
        fade = tween::Fade(group, held ? 0 : 1, seconds).Unscaled();
    }
}

bool WaitingToasts::Add(Toast toast) {
    // Only the last one waiting is compared, so A, A keeps one toast but A, B, A keeps three.
    if (!toasts.empty() && toasts.back().text == toast.text) return false;
    toasts.push_back(std::move(toast));
    while (toasts.size() > kMostWaiting) toasts.pop_front();
    return true;
}

std::optional<WaitingToasts::Toast> WaitingToasts::Next() {
    if (toasts.empty()) return std::nullopt;
    Toast next = std::move(toasts.front());
    toasts.pop_front();
    return next;
}

}  // namespace zarv
