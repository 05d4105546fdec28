#pragma once

#include "game/app/queue/queue_task.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class Button;

/// Shows a skip button while a queued sequence is playing.
class CompositeSkipper : public RBehaviour {
public:
    void Construct(IQueueTaskService& service);
    void Describe(Fields& fields) override { fields("skipButton", skipButton); }

private:
    void RunningStateChanged(bool running) { skipButton->GetObject().SetActive(running); }

    Ref<Transform> skipButton;
};

/// The skip button's listener. No sequence can be skipped, so no screen shows the button.
class CompositeSkipperButton : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClick() {}

    Ref<Button> button;
};

}  // namespace zarv
