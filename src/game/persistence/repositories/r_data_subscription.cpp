/*
 * Reads and writes the subscription's fields in a storage model reached through RStorage, so
 * instances share the same values. The repository serves only the migration: CopyDataToStorage
 * moves the old keys into the model, marks it as transferred and deletes them. LoadData uses that
 * mark to avoid a second run.
 */
#include "game/persistence/repositories/r_data_subscription.h"

#include "engine/core/static.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// One flag for the whole class. It has to be set before GetFirstLoginDate is called, or that call
// reads the model without trying to migrate.
Static<bool> isVersionUpdated;

// The pointer is dereferenced without a check, so the storage must hold a model before an accessor
// runs.
SubscriptionDailyRewardDataModel& Model() {
    return *RStorage::Instance().SubscriptionDailyRewardDataModel;
}

}  // namespace

bool RDataSubscription::GetSubscriptionActive() {
    return Model().SubscriptionActive;
}

void RDataSubscription::SetSubscription_Active(bool isActive) {
    Model().SubscriptionActive = isActive;
}

std::string RDataSubscription::GetFirstLoginDate() {
    // Repeated calls cost little, since LoadData does nothing once the model is marked as
    // transferred.
    if (*isVersionUpdated) {
        LoadData();
    }
    return Model().FirstLoginTime.value_or(std::string());
}

void RDataSubscription::SetFirstTime(const std::string& date) {
    Model().FirstLoginTime = date;
}

std::string RDataSubscription::GetDailyRewardDate() {
    return Model().DailyRewardTime.value_or(std::string());
}

void RDataSubscription::SetDailyRewardDate(const std::string& date) {
    Model().DailyRewardTime = date;
}

bool RDataSubscription::GetDailyRewardClaimed() {
    return Model().DailyRewardClaimed;
}

void RDataSubscription::SetDailyRewardClaimed(bool isClaimed) {
    Model().DailyRewardClaimed = isClaimed;
}

SubscriptionType RDataSubscription::GetSubscriptionType() {
    return Model().SubscriptionType;
}

void RDataSubscription::SetSubscriptionType(SubscriptionType type) {
    Model().SubscriptionType = type;
}

void RDataSubscription::SetVersionUpdated(bool isUpdated) {
    *isVersionUpdated = isUpdated;
}

void RDataSubscription::LoadData() {
    // Without this guard, fallbacks for deleted keys could replace newer values in the model.
    if (!Model().Transferred) {
        MigratingRData::LoadData();
    }
}

void RDataSubscription::CopyDataToStorage() {
    SetSubscription_Active(repository.Get(RData::SUBSCRIPTION_ACTIVE, false));
    SetFirstTime(repository.Get(RData::FIRST_LOGIN, std::string()));
    SetDailyRewardDate(repository.Get(RData::DAILY_REWARD_DATE, std::string()));
    SetDailyRewardClaimed(repository.Get(RData::DAILY_REWARD_CLAIMED, false));
    // A player without a saved type becomes Weekly.
    SetSubscriptionType(repository.Get(RData::SUBSCRIPTION_TYPE, SubscriptionType::Weekly));
    Model().Transferred = true;
    // Deletion comes last because the copies above still need to read these keys.
    for (const char* key : {RData::SUBSCRIPTION_ACTIVE, RData::FIRST_LOGIN, RData::DAILY_REWARD_DATE,
                            RData::DAILY_REWARD_CLAIMED, RData::SUBSCRIPTION_TYPE}) {
        repository.Delete(key);
    }
}

bool RDataSubscription::HasKey() {
    // The first login date stands for the whole group of old keys.
    return repository.Exists(RData::FIRST_LOGIN);
}

}  // namespace zarv::inline GAME::inline DAL
