#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/app/bridges/offline_notifications.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/enemies/spawning/statics/spawner_timer.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/liveevents/runtime_event_system.h"

namespace zarv {

/// One request to schedule, made by a scheduler and handed over at once.
struct NotificationDetailsData {
    std::string title;
    std::string desc;
    std::string icon;
    double timeoutSeconds = 0;
    OfflineNotificationTypes offlineNotificationType{};
};

struct OfflineNotificationDataDTO {
    std::string NotificationId{};
    OfflineNotificationTypes NotificationType{};

    void Describe(Fields& fields) { fields("NotificationId", NotificationId)("NotificationType", NotificationType); }
};

/// What this game has scheduled with the device, one entry a kind, kept so that a later run can replace it.
struct OfflineNotificationDTO {
    static constexpr std::string_view Keyword = "OFFLINE_NOTIFICATIONS";

    std::vector<OfflineNotificationDataDTO> Notifications{};

    /// Drops what the device has shown meanwhile, and an entry that does not read.
    void LoadNotifications();
    void SaveToNotifications() const;
    void AddToNotifications(const std::string& id, OfflineNotificationTypes type);
    void RemoveFromNotifications(OfflineNotificationTypes type);
    void ClearNotifications();

    void Describe(Fields& fields) { fields("Notifications", Notifications); }
};

/// The texts of every kind: four of each, of which one a run is drawn, and an icon.
struct NotificationData {
    struct Notification {
        OfflineNotificationTypes offlineNotificationType{};
        std::vector<std::string> title;
        std::vector<std::string> desc;
        std::vector<std::string> icon;

        void Describe(Fields& fields) {
            fields("offlineNotificationType", offlineNotificationType)("title", title)("desc", desc)("icon", icon);
        }
    };
    std::vector<Notification> notifications;

    void Describe(Fields& fields) { fields("notifications", notifications); }
};

class OfflineNotificationManager;

/// Asks the device to remind the player while the game is closed, on one channel.
class OfflinePushNotificationController : public RBehaviour {
public:
    static constexpr std::string_view NotificationChannel = "default";

    void Describe(Fields& fields) override { fields("manager", manager); }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetTimedNotifications(const NotificationDetailsData& details);
    void RemoveTimedNotification(OfflineNotificationTypes type);
    /// Cancels everything this game has scheduled.
    void ClearTimedNotifications();
    const OfflineNotificationDTO& NotificationDataRecord() const { return notificationData; }

private:
    Ref<OfflineNotificationManager> manager;
    OfflineNotificationDTO notificationData;
    bool enabled = false;
};

/// One kind of reminder: when it is due, and with what words.
class OfflineNotificationBase : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { ResetNotification(); }

    virtual void SetNotification(double seconds);
    virtual void ResetNotification();
    void SetNotificationBase(double seconds) { SetNotification(seconds); }
    void ResetNotificationBase() { ResetNotification(); }
    OfflineNotificationTypes Type() const { return offlineNotificationType; }
    void SetTexts(std::string newTitle, std::string newDesc, std::string newIcon);

protected:
    std::string title;
    std::string desc;
    std::string icon;
    OfflineNotificationTypes offlineNotificationType{};
    Ref<OfflinePushNotificationController> offlinePushNotificationController;
};

/// Holds the schedulers, gives them their words once a run, and lets other features schedule by kind.
class OfflineNotificationManager : public RBehaviour, public IOfflineNotificationManager {
public:
    void Describe(Fields& fields) override { fields("notificationData", notificationData); }
    void Init(bool enabled);
    void OnDestroy() override;

    void SetNotification(OfflineNotificationTypes type, double seconds) override;
    void ResetNotification(OfflineNotificationTypes type) override;

private:
    void SetNotificationData();
    OfflineNotificationBase* Find(OfflineNotificationTypes type) const;

    Asset<NotificationData> notificationData;
    std::vector<Ref<OfflineNotificationBase>> offlineNotifications;
};

/// A reminder a fixed while after each start.
class DailyTimeoutOfflineNotification : public OfflineNotificationBase {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    double timeoutSeconds = 86400;
};

/// Tomorrow evening at eight, from each start.
class DailyEntryOfflineNotification : public OfflineNotificationBase {
public:
    void OnStart() override;
    static double GetTimeUntilNextDayEvening();
};

/// When the first producing farm of the list will be full, scheduled on leaving the game.
class FarmOfflineNotification : public OfflineNotificationBase {
public:
    void Describe(Fields& fields) override;
    void Construct(FarmCollection& farms) { farmCollection = farms; }
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { Leave(); }
    /// 0 when no listed farm produces.
    double GetFarmReadySeconds() const;

private:
    void Leave();

    std::vector<FarmType> prioratyFarmList;
    Ref<FarmCollection> farmCollection;
};

/// When the energy store will be full again, scheduled on leaving the game while it runs and is short of energy.
class EnergyOfflineNotification : public OfflineNotificationBase {
public:
    void Construct(EnergyCargoCapacity& store) { energyCargoCapacity = store; }
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SetEnergyNotification(); }
    /// 0 while the store is full, missing or not running.
    double GetEnergyReadySeconds() const;

private:
    void SetEnergyNotification();

    Ref<EnergyCargoCapacity> energyCargoCapacity;
};

/// When a rare kind comes back to its timed spawner, scheduled on leaving the game. Each listed kind with a spawner that
/// is short replaces the one before, so the last such kind of the list is the one left pending.
class SpawnerReadyOfflineNotification : public OfflineNotificationBase {
public:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { Leave(); }

protected:
    /// Walks the listed kinds, scheduling for each one whose spawner is short.
    void SetEnemyNotification();
    virtual const std::vector<EnemyType>& Kinds() const = 0;
    virtual void Leave() { SetEnemyNotification(); }

private:
    std::vector<Ref<SpawnerTimer>> spawnerTimers;
};

/// A boss back in its lair.
class BossReadyOfflineNotification : public SpawnerReadyOfflineNotification {
public:
    void Describe(Fields& fields) override;
    void SetBossNotification() { SetEnemyNotification(); }

protected:
    const std::vector<EnemyType>& Kinds() const override { return bossTypes; }
    void Leave() override { SetBossNotification(); }

private:
    std::vector<EnemyType> bossTypes;
};

/// The pearl crab back on its ground.
class PearlCrabReadyOfflineNotification : public SpawnerReadyOfflineNotification {
public:
    void Describe(Fields& fields) override;

protected:
    const std::vector<EnemyType>& Kinds() const override { return enemyTypes; }

private:
    std::vector<EnemyType> enemyTypes;
};

/// The start of the next live event, scheduled at each start once events are open to the player.
class RuntimeEventOfflineNotification : public OfflineNotificationBase {
public:
    void Construct(RuntimeEventSystem& system) {
        runtimeEventSystem = system;
        isInjected = true;
    }
    void OnStart() override;

private:
    Ref<RuntimeEventSystem> runtimeEventSystem;
    bool isInjected = false;
};

/// The next timed offer, scheduled at each start from level 5 on, once the deals can say when it opens.
class OfferOfflineNotification : public OfflineNotificationBase {
public:
    /// The seconds until the next offer; nothing while the deals are not there to ask. The deals, which come later in
    /// the game's layers, are asked through it.
    static inline Static<std::function<std::optional<double>()>> timeUntilNextOffer;

    void OnStart() override { TrySetNotification(); }
    void TrySetNotification();

private:
    Task<> Init();

    double timeoutSeconds = 0;
};

/// The reminder that a control panel's repair is done, scheduled by the panel through the manager while the repair
/// is under way and taken back when it is finished or skipped.
class SubmarineOfflineNotification : public OfflineNotificationBase {};

}  // namespace zarv
