#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/interaction/have_notification.h"

namespace zarv {

/// A sign by the elevator that pops up while the creature is near.
class ElevatorNotification : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override { fields("notificationGo", notificationGo); }
    void OnStart() override { notificationGo->SetActive(false); }

    void OpenNotification() override;
    void CloseNotification() override { notificationGo->SetActive(false); }
    void Disable();

private:
    Ref<Object> notificationGo;
};

}  // namespace zarv
