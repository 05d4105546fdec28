/*
 * Subscribes the skip button's visibility to the queue's running state, and the button's click to
 * a handler that does nothing.
 */
#include "game/composite/composite_skipper.h"

#include "engine/ui/button.h"

namespace zarv {

void CompositeSkipper::Construct(IQueueTaskService& service) {
    service.OnRunningStateChanged.Add(this, &CompositeSkipper::RunningStateChanged);
}

void CompositeSkipperButton::Describe(Fields& fields) {
    fields("button", button);
}

void CompositeSkipperButton::OnCreate() {
    button->OnClick.Add(this, &CompositeSkipperButton::OnClick);
}

}  // namespace zarv
