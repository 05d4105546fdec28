/*
 * Adds income to the store in the shared farm data, either by a one-second tick or in one sum for
 * the time since the exit stamp. The activation area starts the tick when the creature comes near
 * and pauses it when it leaves. Pausing and stopping stamp the time, so the next start with
 * offline income pays from that moment on.
 */
#include "game/buildings/farm/farm_income_calculator.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "game/app/services/ticker.h"
#include "game/buildings/farm/panels/farm_hud.h"
#include "game/player/interaction/activity_radii.h"

namespace zarv {

namespace {

// `CalculateIncome` adds one second's income at each call, so another interval would change the
// rate.
constexpr float kTickerIntervalSeconds = 1;
constexpr float kMinutesPerHour = 60;

}  // namespace

void FarmIncomeCalculator::InitializeIncomeCalculation() {
    CalculateOfflineIncome();
    StampExitTime();
}

// A paused tick keeps its ID and is resumed; after a stop the ID is empty and a new tick is
// scheduled.
void FarmIncomeCalculator::StartIncomeCalculation(bool withOffline) {
    if (!_localData->isActive) return;
    incomeTickerID.IsEmpty() ? BeginIncomeCalculation(withOffline) : ResumeIncomeCalculation(withOffline);
}

void FarmIncomeCalculator::BeginIncomeCalculation(bool withOffline) {
    if (withOffline) CalculateOfflineIncome();
    incomeTickerID = Ticker::Schedule(kTickerIntervalSeconds, this, &FarmIncomeCalculator::CalculateIncome);
}

void FarmIncomeCalculator::ResumeIncomeCalculation(bool withOffline) {
    if (withOffline) CalculateOfflineIncome();
    Ticker::Resume(incomeTickerID);
}

void FarmIncomeCalculator::StopIncomeCalculation() {
    if (incomeTickerID.IsEmpty()) return;
    Ticker::Stop(std::exchange(incomeTickerID, {}));
    StampExitTime();
}

void FarmIncomeCalculator::PauseIncomeCalculation() {
    if (incomeTickerID.IsEmpty()) return;
    Ticker::Pause(incomeTickerID);
    StampExitTime();
}

// A missing or unreadable stamp pays nothing. For 90 minutes at 120 per hour the sum is 90 * 120 /
// 60 = 180, and `AccumulateIncome` cuts off what exceeds the capacity.
void FarmIncomeCalculator::CalculateOfflineIncome() {
    const std::optional<DateTime> exitTime = DateTime::TryParse(_localData->details.exitTime.value_or(std::string()));
    if (!exitTime) return;
    // The device's clock may have been set back.
    const double minutes = std::max((DateTime::Now() - *exitTime).TotalMinutes(), 0.0);
    AccumulateIncome(minutes * _localData->incomeHelper->GetCurrentSettings().value / CalculationTimeFactor());
}

// The gauges are drawn before the new income is added, so a store that has just filled is shown
// full on the following tick, which also pauses. That tick goes on to the end, but the cap keeps
// it from adding more.
void FarmIncomeCalculator::CalculateIncome() {
    if (_localData->details.collectedAmount >= _localData->details.maxCapacity) PauseIncomeCalculation();
    _localData->hud->Tick();
    AccumulateIncome(_localData->IncomePerSecond() / CalculationTimeFactor());
}

void FarmIncomeCalculator::AccumulateIncome(double amount) {
    FarmDetails& details = _localData->details;
    details.collectedAmount = std::min(static_cast<float>(details.collectedAmount + amount), details.maxCapacity);
}

void FarmIncomeCalculator::StampExitTime() {
    _localData->details.exitTime = DateTime::Now().ToString();
}

float FarmIncomeCalculator::CalculationTimeFactor() const {
    return _localData->configs->farmCalcTime == FarmCalcTime::Hours ? kMinutesPerHour : 1;
}

// Only negative answers are remembered. A changed shape revision makes the collider be searched
// again, and its entry is then renewed, or dropped if it now carries the radius.
bool FarmIncomeActivationArea::IsCreatures(const Collider& other) {
    const Handle handle = other.GetHandle();
    const std::uint64_t shape = other.GetTransform().ShapeRevision();
    const auto known = std::ranges::find(strangers, handle, &Stranger::collider);
    if (known != strangers.end() && known->shapeRevision == shape) return false;
    if (other.Find<NotificationActivityRadius>()) {
        if (known != strangers.end()) strangers.erase(known);
        return true;
    }
    if (known != strangers.end()) {
        known->shapeRevision = shape;
    } else {
        // Colliders that were destroyed inside the area never leave it; they make room, and then the oldest.
        if (strangers.size() == kMostStrangers)
            std::erase_if(strangers, [](const Stranger& each) { return !each.collider.Alive(); });
        if (strangers.size() == kMostStrangers) strangers.erase(strangers.begin());
        strangers.push_back({handle, shape});
    }
    return false;
}

// Starts once per visit. A farm that does not produce yet also counts as entered; its tick then
// begins with a collection or an upgrade.
void FarmIncomeActivationArea::OnTriggerStay(Collider& other) {
    if (didInteracted || !IsCreatures(other)) return;
    didInteracted = true;
    incomeCalculator->StartIncomeCalculation(/*withOffline=*/true);
}

void FarmIncomeActivationArea::OnTriggerExit(Collider& other) {
    const bool creatures = IsCreatures(other);
    // Must follow `IsCreatures`, which may just have added this collider to the list.
    std::erase_if(strangers, [&](const Stranger& each) { return each.collider == other.GetHandle(); });
    if (!creatures) return;
    incomeCalculator->PauseIncomeCalculation();
    didInteracted = false;
}

}  // namespace zarv
