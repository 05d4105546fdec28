/*
 * Hands the notification controller, its manager and the concrete reminder types to the registry;
 * SpawnerReadyOfflineNotification is left out, as its Kinds() is pure virtual and no object of it
 * can exist.
 */
#include "game/hud/notifications/components.h"

#include "engine/scene/registry.h"
#include "game/hud/notifications/offline_notifications.h"

namespace zarv {

void RegisterNotifications(Registry& registry) {
    registry.Add<OfflinePushNotificationController, OfflineNotificationManager, DailyTimeoutOfflineNotification>();
    registry.Add<DailyEntryOfflineNotification, FarmOfflineNotification, EnergyOfflineNotification>();
    registry.Add<BossReadyOfflineNotification, PearlCrabReadyOfflineNotification, SubmarineOfflineNotification>();
    registry.Add<RuntimeEventOfflineNotification, OfferOfflineNotification>();
}

}  // namespace zarv
