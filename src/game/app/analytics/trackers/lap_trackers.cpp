/*
 * Times laps of game time and reports each when a dump or an energy use ends it. Event handlers
 * end a lap through FinishLap, while pause, focus and quit save the open one. The trackers share
 * this arithmetic, and each stores into its own repository.
 */
#include "game/app/analytics/trackers/lap_trackers.h"

#include "engine/core/time.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"

namespace zarv {

// Calls Store, so a subclass must set `saved` first.
void LapTracker::BeginRun(float savedSeconds) {
    begun = true;
    carriedOver = savedSeconds;
    Store(0, savedSeconds);
}

double LapTracker::FinishLap() {
    // The exchange clears the carried seconds, so only the first lap takes them: with 30 carried,
    // laps ending at 12 and 20 last 42 and 8.
    const double seconds = std::exchange(carriedOver, 0) + Time::Now() - lapStart;
    lapStart = Time::Now();
    Store(static_cast<float>(lapStart), 0);
    return seconds;
}

// Leaves `lapStart` and `carriedOver` alone, so that saving again does not count the same seconds
// twice.
void LapTracker::SaveUnfinishedLap() {
    if (!begun || Time::Now() <= lapStart) return;
    Store(static_cast<float>(lapStart), static_cast<float>(carriedOver + Time::Now() - lapStart));
}

void RStomachDumped::Construct(RDataStomachDumped& dataStomachDumped) {
    saved = dataStomachDumped;
    BeginRun(saved->GetEventElapsedTime());
    EventManager::Economy::OnSellAllDrops.Add(this, &RStomachDumped::OnDumped);
    EventManager::Economy::OnPlayerDropped.Add(this, &RStomachDumped::OnDumped);
    EventManager::Economy::OnCapacityUpdated.Add(
        this, [this](const std::vector<CurrencyAmount>&, int load) { OnLoadChanged(load); });
}

void RStomachDumped::Store(float lapStartTime, float unfinishedSeconds) {
    saved->SetEventDumpedTime(lapStartTime);
    saved->SetEventElapsedTime(unfinishedSeconds);
}

void RStomachDumped::OnLoadChanged(int load) {
    canSendEvent = true;
    if (load != 0) currentCapacity = load;
}

void RStomachDumped::OnDumped() {
    // Both dump events lead here. After one report, others are dropped and the lap runs on until
    // the load changes.
    if (!std::exchange(canSendEvent, false)) return;
    RAnalytics::Player::StomachDumped(*StomachReading::maxCapacity, currentCapacity, FinishLap());
}

void REnergyConsumed::Construct(RDataEnergyConsumed& dataEnergyConsumed) {
    saved = dataEnergyConsumed;
    cargo = FindInScenes<IEnergyCargo>(Search::IncludeInactive);
    if (!cargo) return;
    BeginRun(saved->GetEventElapsedTime());
    currentEnergyAmount = cargo->CurrentEnergyAmount();
    cargo->OnAmountChanged.Add(this, &REnergyConsumed::OnAmountChanged);
}

void REnergyConsumed::Store(float lapStartTime, float unfinishedSeconds) {
    saved->SetEventConsumedTime(lapStartTime);
    saved->SetEventElapsedTime(unfinishedSeconds);
}

void REnergyConsumed::OnAmountChanged() {
    constexpr double kPercent = 100;
    const int before = std::exchange(currentEnergyAmount, cargo->CurrentEnergyAmount());
    // A gain only renews the remembered amount; the lap goes on.
    if (currentEnergyAmount >= before) return;
    const IEnergyCargo::TransferorInfo transfer = cargo->LastTransferorInfo();
    const int stomachCapacity = *StomachReading::maxCapacity;
    // A transfer of 30 with a capacity of 120 gives 25.
    const double percentage = stomachCapacity > 0 ? kPercent * transfer.transferAmount / stomachCapacity : 0;
    RAnalytics::Energy::EnergyConsumed(stomachCapacity, EnumName(transfer.transferorType), percentage, FinishLap());
}

}  // namespace zarv
