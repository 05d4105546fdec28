/*
 * Turns game state into device notifications. A scheduler works out how many seconds remain and
 * calls SetNotification, which goes to the controller found among its parents; the controller
 * cancels the pending one of that kind, schedules the new one and records its id in the prefs. The
 * controller's OnCreate has to run first, since it reads the remote switch, loads the record and
 * has the manager hand out texts. Some schedulers act at start, while the farm, energy and spawner
 * ones act on pause, lost focus or quit.
 */
#include "game/hud/notifications/offline_notifications.h"

#include <algorithm>

#include "engine/core/engine_prefs.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/app/remote/remote_manager.h"
#include "game/buildings/farm/farm_controller.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/notifications/local_notifications.h"

namespace zarv {
namespace {

constexpr int kTextVariants = 4;
/// Offers are announced to players above this level.
constexpr int kOfferLevel = 4;

// Ids are kept as text; one that is not a number gives nothing, and the callers then leave the
// device alone and deal with the record only.
std::optional<int> IdOf(const OfflineNotificationDataDTO& entry) {
    return ParseInt(entry.NotificationId);
}

}  // namespace

// Rebuilds the record from the prefs, then squares it with the device. Of three entries, one
// delivered, one scheduled and one with the id "abc", only the scheduled one stays, and the
// shorter list is written back.
void OfflineNotificationDTO::LoadNotifications() {
    Notifications.clear();
    const std::string text = EnginePrefs::GetString(Keyword);
    if (text.empty()) return;
    try {
        FillFromJson(text, *this);
    } catch (const JsonError& error) {
        Log::Warning("The scheduled notifications do not read, so none are known: {}", error.what());
        // A failed read may have filled part of the list, so it is emptied, and the empty list
        // replaces the stored text; otherwise the same failure would return at the next start.
        Notifications.clear();
        SaveToNotifications();
        return;
    }
    LocalNotifications& device = LocalNotifications::Instance();
    const std::size_t before = Notifications.size();
    std::erase_if(Notifications, [&device](const OfflineNotificationDataDTO& entry) {
        const std::optional<int> id = IdOf(entry);
        if (!id) return true;
        const LocalNotificationStatus status = device.Status(*id);
        if (status == LocalNotificationStatus::Delivered) device.Cancel(*id);
        return status != LocalNotificationStatus::Scheduled;
    });
    if (Notifications.size() != before) SaveToNotifications();
}

void OfflineNotificationDTO::SaveToNotifications() const {
    // Kinds are kept as their numbers; saves of older versions, which named them, still read.
    EnginePrefs::SetString(Keyword, ToJson(*this, {.enumsAsNumbers = true}));
}

void OfflineNotificationDTO::AddToNotifications(const std::string& id, OfflineNotificationTypes type) {
    Notifications.push_back({id, type});
    SaveToNotifications();
}

// Takes out the first entry of the kind and cancels it on the device; when there is none, nothing
// is written. An entry whose id does not read is still erased.
void OfflineNotificationDTO::RemoveFromNotifications(OfflineNotificationTypes type) {
    const auto found = std::ranges::find(Notifications, type, &OfflineNotificationDataDTO::NotificationType);
    if (found == Notifications.end()) return;
    if (const std::optional<int> id = IdOf(*found)) LocalNotifications::Instance().Cancel(*id);
    Notifications.erase(found);
    SaveToNotifications();
}

void OfflineNotificationDTO::ClearNotifications() {
    for (const OfflineNotificationDataDTO& entry : Notifications)
        if (const std::optional<int> id = IdOf(entry)) LocalNotifications::Instance().Cancel(*id);
    Notifications.clear();
}

// The switch is read once and kept for the life of this controller. The manager is told even when
// it is off, since it then has to remove the schedulers.
void OfflinePushNotificationController::OnCreate() {
    enabled = RemoteManager::GetOfflineNotificationEnabled();
    if (enabled) notificationData.LoadNotifications();
    if (manager) manager->Init(enabled);
}

void OfflinePushNotificationController::OnStart() {
    if (!enabled) return;
    if (!LocalNotifications::HasPermission()) LocalNotifications::RequestPermission();
    // The names are as the channel was first registered on phones, and players may have seen them in the settings.
    LocalNotifications::Instance().RegisterChannel(
        {std::string(NotificationChannel), "Varsayılan Kanal", "Çevrimdışı bildirim kanalı.", 3});
}

void OfflinePushNotificationController::OnUpdate() {
    if (enabled) LocalNotifications::Instance().Update();
}

void OfflinePushNotificationController::SetTimedNotifications(const NotificationDetailsData& details) {
    if (!enabled) return;
    // Has to come before the new entry is added, because removal goes by kind: run afterwards with
    // no older entry, it would cancel the notification just scheduled.
    notificationData.RemoveFromNotifications(details.offlineNotificationType);
    const int id =
        LocalNotifications::Instance().Schedule(std::string(NotificationChannel), details.title, details.desc,
                                                details.icon, DateTime::Now().AddSeconds(details.timeoutSeconds));
    notificationData.AddToNotifications(std::to_string(id), details.offlineNotificationType);
}

void OfflinePushNotificationController::RemoveTimedNotification(OfflineNotificationTypes type) {
    if (enabled) notificationData.RemoveFromNotifications(type);
}

void OfflinePushNotificationController::ClearTimedNotifications() {
    if (enabled) notificationData.ClearNotifications();
}

void OfflineNotificationBase::Describe(Fields& fields) {
    fields("title", title)("desc", desc)("icon", icon)("offlineNotificationType", offlineNotificationType);
}

void OfflineNotificationBase::OnCreate() {
    offlinePushNotificationController = FindInParents<OfflinePushNotificationController>();
}

void OfflineNotificationBase::SetNotification(double seconds) {
    if (offlinePushNotificationController)
        offlinePushNotificationController->SetTimedNotifications({title, desc, icon, seconds, offlineNotificationType});
}

void OfflineNotificationBase::ResetNotification() {
    if (offlinePushNotificationController)
        offlinePushNotificationController->RemoveTimedNotification(offlineNotificationType);
}

void OfflineNotificationBase::SetTexts(std::string newTitle, std::string newDesc, std::string newIcon) {
    title = std::move(newTitle);
    desc = std::move(newDesc);
    icon = std::move(newIcon);
}

void OfflineNotificationManager::Init(bool enabled) {
    if (!enabled) {
        for (Transform* child : GetTransform().Children()) Destroy(child->GetObject());
        return;
    }
    offlineNotifications.clear();
    for (OfflineNotificationBase* scheduler : FindAllInChildren<OfflineNotificationBase>())
        offlineNotifications.emplace_back(*scheduler);
    SetNotificationData();
    *current = *this;
}

// Clears the shared pointer only while it still names this manager, so a newer one that has taken
// its place stays reachable.
void OfflineNotificationManager::OnDestroy() {
    if (current->Get() == this) *current = nullptr;
}

void OfflineNotificationManager::SetNotificationData() {
    if (!notificationData) return;
    // Drawn once before the loop, so title and desc come from the same variant: with index 2, a
    // scheduler gets the third title and the third desc of its own entry.
    const int index = Random::Range(0, kTextVariants);
    for (const Ref<OfflineNotificationBase>& scheduler : offlineNotifications) {
        const auto& entries = notificationData->notifications;
        const auto entry =
            std::ranges::find(entries, scheduler->Type(), &NotificationData::Notification::offlineNotificationType);
        if (entry == entries.end()) continue;
        // An entry short of texts or of its icon leaves the scheduler its own words, whichever variant is drawn.
        if (std::ssize(entry->title) < kTextVariants || std::ssize(entry->desc) < kTextVariants || entry->icon.empty())
            continue;
        scheduler->SetTexts(entry->title[index], entry->desc[index], entry->icon.front());
    }
}

// A reference can have gone empty since Init, hence the check; the two callers below do nothing on
// null.
OfflineNotificationBase* OfflineNotificationManager::Find(OfflineNotificationTypes type) const {
    for (const Ref<OfflineNotificationBase>& scheduler : offlineNotifications)
        if (scheduler && scheduler->Type() == type) return scheduler.Get();
    return nullptr;
}

void OfflineNotificationManager::SetNotification(OfflineNotificationTypes type, double seconds) {
    if (OfflineNotificationBase* scheduler = Find(type)) scheduler->SetNotification(seconds);
}

void OfflineNotificationManager::ResetNotification(OfflineNotificationTypes type) {
    if (OfflineNotificationBase* scheduler = Find(type)) scheduler->ResetNotification();
}

void DailyTimeoutOfflineNotification::Describe(Fields& fields) {
    OfflineNotificationBase::Describe(fields);
    fields("timeoutSeconds", timeoutSeconds);
}

// Each start pushes the reminder on, so with the default of 86400 seconds it comes due only after
// a full day without a start.
void DailyTimeoutOfflineNotification::OnStart() {
    ResetNotification();
    SetNotification(timeoutSeconds);
}

// Counts to 20:00 on the next calendar day, so the result lies between 20 and 44 hours. At 09:00
// it is 35 hours, or 126000 seconds; at 23:00 it is 21 hours, or 75600 seconds.
double DailyEntryOfflineNotification::GetTimeUntilNextDayEvening() {
    const DateTime now = DateTime::Now();
    return (now.AddDays(1).Date().AddHours(20) - now).TotalSeconds();
}

void DailyEntryOfflineNotification::OnStart() {
    ResetNotification();
    SetNotification(GetTimeUntilNextDayEvening());
}

void RuntimeEventOfflineNotification::OnStart() {
    if (!isInjected || ExperienceManager::GetShowingLevel() < RemoteManager::GetRuntimeEventOpenLevel()) return;
    ResetNotification();
    const DateTime next = runtimeEventSystem->GetNextEventStartDate();
    // MinValue stands for no known start; the reminder from an earlier run is already gone by
    // then.
    if (next == DateTime::MinValue()) return;
    SetNotification((next - DateTime::Now()).TotalSeconds());
}

void OfferOfflineNotification::TrySetNotification() {
    if (ExperienceManager::GetShowingLevel() <= kOfferLevel) return;
    Run(Init());
}

Task<> OfferOfflineNotification::Init() {
    // The function and its answer may both be missing at first. The function is tested before it
    // is called, as calling an empty std::function throws. A reminder from an earlier run stays
    // pending until the wait ends.
    co_await Until([] { return *timeUntilNextOffer && (*timeUntilNextOffer)().has_value(); });
    timeoutSeconds = *(*timeUntilNextOffer)();
    ResetNotification();
    // An offer already open has nothing to announce.
    if (timeoutSeconds > 0) SetNotification(timeoutSeconds);
}

void FarmOfflineNotification::Describe(Fields& fields) {
    OfflineNotificationBase::Describe(fields);
    fields("prioratyFarmList", prioratyFarmList);
}

void FarmOfflineNotification::OnPause(bool paused) {
    if (paused) Leave();
}

void FarmOfflineNotification::OnFocus(bool focused) {
    if (!focused) Leave();
}

// The first listed farm that exists and is active decides alone; later ones are not looked at,
// even when it gives 0. With a capacity of 1000, 400 collected and an income of 2 a second, the
// answer is 300 seconds. A farm past its capacity gives 0, not a negative time.
double FarmOfflineNotification::GetFarmReadySeconds() const {
    if (!farmCollection) return 0;
    for (const FarmType type : prioratyFarmList) {
        FarmController* farm = farmCollection->GetFarmController(type);
        if (!farm || !farm->GetFarmData().isActive) continue;
        const FarmLocalData& data = farm->GetFarmData();
        const double income = data.IncomePerSecond();
        // A farm that earns nothing is never full.
        if (!(income > 0)) return 0;
        return std::max(0.0, (data.details.maxCapacity - data.details.collectedAmount) / income);
    }
    return 0;
}

// Pause, lost focus and quit can all lead here on one exit; each call replaces the pending
// reminder, so they do not pile up. A result of 0 keeps what was scheduled before.
void FarmOfflineNotification::Leave() {
    const double seconds = GetFarmReadySeconds();
    if (seconds > 0) SetNotification(seconds);
}

}  // namespace zarv

namespace zarv {

void EnergyOfflineNotification::OnPause(bool paused) {
    if (paused) SetEnergyNotification();
}

void EnergyOfflineNotification::OnFocus(bool focused) {
    if (!focused) SetEnergyNotification();
}

// Allows one generation interval for each missing unit: with a maximum of 50, 38 held and an
// interval of 30 seconds, 12 times 30 gives 360 seconds.
double EnergyOfflineNotification::GetEnergyReadySeconds() const {
    if (!energyCargoCapacity || !energyCargoCapacity->OnRunning()) return 0;
    const Generator* generator = energyCargoCapacity->GetGenerator();
    if (!generator) return 0;
    const int missing = energyCargoCapacity->MaxEnergyAmount() - energyCargoCapacity->CurrentEnergyAmount();
    return std::max(0.0, generator->GenerationInterval() * missing);
}

void EnergyOfflineNotification::SetEnergyNotification() {
    // A full store leaves whatever was scheduled before.
    const double seconds = GetEnergyReadySeconds();
    if (seconds > 0) SetNotification(seconds);
}

// The list is made once, at start. Inactive spawners are included, and references that have gone
// empty by the time of leaving are skipped in SetEnemyNotification.
void SpawnerReadyOfflineNotification::OnStart() {
    spawnerTimers.clear();
    for (SpawnerTimer* spawner : FindAllInScenes<SpawnerTimer>(Search::IncludeInactive))
        spawnerTimers.emplace_back(*spawner);
    ResetNotification();
}

void SpawnerReadyOfflineNotification::OnPause(bool paused) {
    if (paused) Leave();
}

void SpawnerReadyOfflineNotification::OnFocus(bool focused) {
    if (!focused) Leave();
}

void SpawnerReadyOfflineNotification::SetEnemyNotification() {
    for (const EnemyType kind : Kinds()) {
        // Takes the first spawner of the kind whose timer is running; a kind without one schedules
        // nothing and leaves the pending reminder alone.
        const auto spawner = std::ranges::find_if(spawnerTimers, [kind](const Ref<SpawnerTimer>& timer) {
            return timer && timer->GetEnemyType() == kind && timer->IsTimerActive();
        });
        if (spawner != spawnerTimers.end()) SetNotification((*spawner)->GetRespawnTime());
    }
}

void BossReadyOfflineNotification::Describe(Fields& fields) {
    SpawnerReadyOfflineNotification::Describe(fields);
    fields("bossTypes", bossTypes);
}

void PearlCrabReadyOfflineNotification::Describe(Fields& fields) {
    SpawnerReadyOfflineNotification::Describe(fields);
    fields("enemyTypes", enemyTypes);
}

}  // namespace zarv
