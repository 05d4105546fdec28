/*
 * Runs layout and animation from two queues that widgets put themselves in, a flag on each widget
 * keeping it from being queued twice. Both runs take the whole queue out first, so requests made
 * meanwhile go into a fresh one.
 */
#include "engine/ui/widget.h"

#include "engine/core/static.h"
#include "engine/core/time.h"

namespace zarv {
namespace {

/// One widget's layout may call for another's. Two that never agree carry on in the next frame.
constexpr int kMostLayoutPasses = 24;

Static<std::vector<Ref<Widget>>> layoutQueue;
Static<std::vector<Ref<Widget>>> animationQueue;

}  // namespace

void Widget::FlushLayout() {
    for (int pass = 0; pass < kMostLayoutPasses && !layoutQueue->empty(); ++pass) {
        for (const Ref<Widget>& widget : std::exchange(*layoutQueue, {})) {
            if (!widget) continue;
            // Cleared before the update, so that the widget can ask again for the next pass.
            widget->awaitsLayout = false;
            if (widget->IsActiveAndEnabled()) widget->Guard([&] { widget->UpdateLayout(); });
        }
    }
}

void Widget::AnimateAll() {
    for (const Ref<Widget>& widget : std::exchange(*animationQueue, {})) {
        if (!widget) continue;
        widget->animating = false;
        widget->Guard([&] {
            if (widget->Animate(Time::Delta(Clock::Unscaled))) widget->StartAnimating();
        });
    }
}

void Widget::RequestLayout() {
    // The active test comes first: a flag set without queueing would block every later request.
    if (IsActiveAndEnabled() && !std::exchange(awaitsLayout, true)) layoutQueue->emplace_back(this);
}

void Widget::StartAnimating() {
    if (!std::exchange(animating, true)) animationQueue->emplace_back(this);
}

}  // namespace zarv
