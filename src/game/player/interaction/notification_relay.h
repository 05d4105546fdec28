#pragma once

#include "engine/scene/bound_call.h"
#include "game/framework/r_behaviour.h"
#include "game/player/interaction/have_notification.h"

namespace zarv {

/// A notice whose opening and closing content writes as calls, for a stand whose owner knows nothing of the creature.
class NotificationRelay : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override { fields("onOpen", onOpen)("onClose", onClose); }

    void OpenNotification() override { onOpen.Invoke(); }
    void CloseNotification() override { onClose.Invoke(); }

private:
    BoundCalls onOpen;
    BoundCalls onClose;
};

}  // namespace zarv
