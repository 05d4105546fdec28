/*
 * Keeps the awaited dates sorted, so that a loop, started by the constructor, needs to look only
 * at the front of the queue.
 */
#include "game/app/services/expire_service.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/log.h"

namespace zarv {

namespace {

constexpr double kCheckSeconds = 1;

}  // namespace

void ExpireRegisterData::SetAsExpired() {
    expired = true;
    OnExpire.Invoke();
}

std::shared_ptr<ExpireRegisterData> ExpireService::RegisterService(DateTime endDate) {
    // Equal dates go behind those already there, so they expire in the order of registration.
    const auto firstLater = std::ranges::upper_bound(registeredExpireData, endDate, {}, &ExpireRegisterData::EndDate);
    return *registeredExpireData.insert(firstLater, std::make_shared<ExpireRegisterData>(endDate));
}

Task<> ExpireService::StartService() {
    while (true) {
        ExpireEarliestIfDue();
        co_await Delay(kCheckSeconds, Clock::Scaled);
    }
}

void ExpireService::ExpireEarliestIfDue() {
    if (registeredExpireData.empty() || registeredExpireData.front()->EndDate() > DateTime::Now()) return;
    // The record leaves the queue before its handlers run: they may register new dates, and one
    // that throws is logged and not tried again. This copy keeps the record alive meanwhile.
    const std::shared_ptr<ExpireRegisterData> due = registeredExpireData.front();
    registeredExpireData.pop_front();
    try {
        due->SetAsExpired();
    } catch (...) {
        Log::CurrentException("ExpireService");
    }
}

}  // namespace zarv
