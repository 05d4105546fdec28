#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/static.h"

namespace zarv {

ZARV_ENUM(OfflineNotificationTypes, DailyTimeOut, OfferStarted, EventStarted, DailyEntry, SubmarineCompleted, FarmReady,
          BossReady, PearlCrabReady, EnergyReady);

/// The reminders that the device shows while the game is closed, at most one of each type.
class IOfflineNotificationManager {
public:
    /// Empty in a game without notifications.
    static inline Static<Ref<IOfflineNotificationManager>> current;

    virtual void SetNotification(OfflineNotificationTypes type, double seconds) = 0;
    virtual void ResetNotification(OfflineNotificationTypes type) = 0;

protected:
    virtual ~IOfflineNotificationManager() = default;
};

}  // namespace zarv
