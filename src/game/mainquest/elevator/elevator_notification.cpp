/*
 * Pops the sign up with a scale punch; Disable hides it and makes later opens return early while
 * it stays disabled.
 */
#include "game/mainquest/elevator/elevator_notification.h"

#include "game/framework/extensions/tween_extensions.h"

namespace zarv {

void ElevatorNotification::OpenNotification() {
    if (!Enabled()) return;
    Run(DoScalePunchFromZero(notificationGo->GetTransform()));
    notificationGo->SetActive(true);
}

void ElevatorNotification::Disable() {
    CloseNotification();
    SetEnabled(false);
}

}  // namespace zarv
