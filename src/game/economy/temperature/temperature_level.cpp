/*
 * Moves a heat gauge up and down through levels. `CalculateFactor` picks a rate per second from
 * the water and the area and keeps its inputs; `RunFactor` then applies that rate for one frame,
 * sets the creature's strength and changes level when the gauge is full or empty. `Init` must come
 * first, as it fills the tables that both index by level.
 */
#include "game/economy/temperature/temperature_level.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/app/events/base_events.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/temperature/temperature_manager.h"

namespace zarv {

namespace {

constexpr int kTopCap = 5;
/// Below this the water drains the gauge whatever the area.
constexpr float kColdBelow = 30;
// Above 0, so that the empty check later in the same `RunFactor` does not undo the level-up.
constexpr double kLevelUpStart = 0.05;
// Short of full, so that a level just left downwards is not at once full again.
constexpr double kLevelDownBelowFull = 0.1;
// Counted to either side of the settling point.
constexpr double kDeadBand = 0.1;
constexpr double kSettled = 0.05;
constexpr double kMaxPenalty = 0.05;

}  // namespace

void TemperatureLevel::Describe(Fields& fields) {
    fields("temperatureFactorDataSo", temperatureFactorDataSo)("temperatureFactorSo", temperatureFactorSo);
    fields("coldFactor", coldFactor);
}

void TemperatureLevel::Init(TemperatureUI& view) {
    temperatureUI = view;
    ReloadCoolingData();
    ReloadInfoData();
}

// The order matters: capacities are built from `coolingRegen`, and the cold rate from the
// capacities. A changed Cooling stat has no effect here until this runs again.
void TemperatureLevel::ReloadCoolingData() {
    coolingRegen = StatManager::GetStatByName(StatName::Cooling).Value();
    ReloadCoolCapacityData();
    ReloadColdFactor();
}

void TemperatureLevel::ReloadCoolCapacityData() {
    levelFactorAmounts.clear();
    for (const TemperatureFactorData& row : temperatureFactorDataSo->factorIntervalData)
        levelFactorAmounts.push_back(row.factor);
    const auto& levels = temperatureFactorSo->temperatureFactors;
    // One row more than there are levels, because level n takes its capacity from row n + 1.
    if (levelFactorAmounts.size() < levels.size() + 1) {
        throw InvalidOperationError(fmt::format("the heat needs {} rows of factors for {} levels, and has {}",
                                                levels.size() + 1, levels.size(), levelFactorAmounts.size()));
    }
    levelAmounts.clear();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // Sized so that water one level hotter fills it in `coolingRegen` plus `levelTimer`
        // seconds: with 2, 5 and a factor of 5 it holds 35, which takes 7 seconds at 5 a second.
        levelAmounts.push_back((coolingRegen + levels[level].levelTimer) * levelFactorAmounts[level + 1]);
    }
}

void TemperatureLevel::ReloadColdFactor() {
    // The rate grows with the capacity, so each level takes equally long to drain in cold water.
    // It depends on `currentLevel` and must be renewed whenever that changes.
    coldFactor = levelAmounts[currentLevel] * kStartColdFactor / levelAmounts[0];
}

void TemperatureLevel::ReloadInfoData() {
    infoData = temperatureFactorSo->temperatureFactors[currentLevel].infoData;
}

int TemperatureLevel::Cap() const {
    // The highest level the gauge may hold: an area of 3 with a drop of 1 gives 2, and a drop
    // larger than the area gives 0.
    return std::clamp(maxAreaLevel - levelDownAmount, 0, kTopCap);
}

void TemperatureLevel::CalculateFactor(float temperature, int areaLevel, int levelDown, float coolDown, bool cooling) {
    // Stored before the early return below, since `RunFactor` reads these through `IsInDeadBand`
    // and `Cap` in cold water too.
    lastTemperature = temperature;
    maxAreaLevel = areaLevel;
    levelDownAmount = levelDown;
    coolDownAmount = coolDown;
    isCooling = cooling;
    const double capacity = levelAmounts[currentLevel];
    const double heat = levelFactorAmounts.at(areaLevel);
    if (temperature < kColdBelow) {
        factor = coldFactor;
        return;
    }
    const int cap = Cap();
    // A full level drains in `levelTimer` times `coldFactorAmount` seconds: 5 and 0.75 make 3.75.
    const double drain = -capacity / (temperatureFactorSo->temperatureFactors[currentLevel].levelTimer *
                                      temperatureFactorSo->coldFactorAmount);
    // The gauge drains above the cap, in the area's own level once past its first sliver, and at
    // the cap beyond the settling share. With a capacity of 35 and a share of 0.6, that last point
    // is 21.
    if (currentLevel > cap || (currentLevel == areaLevel && currentCoolingAmount > kSettled) ||
        (currentCoolingAmount > capacity * coolDown && currentLevel >= cap)) {
        factor = drain;
    } else {
        factor = heat;
    }
}

bool TemperatureLevel::IsInDeadBand(double capacity) const {
    // In cold water the gauge always drains: a level-down lands within the band, and would otherwise stay there.
    if (lastTemperature < kColdBelow) return false;
    // Near the settling point heat and drain would take turns each frame and make the gauge
    // tremble. Around 21, it rests between 20.9 and 21.1.
    return currentLevel == Cap() && std::abs(currentCoolingAmount - capacity * coolDownAmount) < kDeadBand;
}

void TemperatureLevel::RunFactor(int currentMaxAreaLevel) {
    const auto& levels = temperatureFactorSo->temperatureFactors;
    const double capacity = levelAmounts[currentLevel];
    currentCoolingCapacity = capacity;
    const double low = levels[currentLevel].statFactor;
    // The last level has no successor, so both ends are its own strength until `isMax` lowers the
    // far one.
    double high = levels[std::min<std::size_t>(currentLevel + 1, levels.size() - 1)].statFactor;
    if (isMax) high -= kMaxPenalty;
    const double share = capacity > 0 ? currentCoolingAmount / capacity : 0;
    // The strength may rise or fall towards the next level, hence the sorted bounds: from 1 to
    // 0.8, half a gauge gives 0.9.
    TemperatureManager::SetStatFactor(std::clamp(low + share * (high - low), std::min(low, high), std::max(low, high)));

    // Heating stops at the area's level, while draining is allowed at every level.
    const bool moves = (factor > 0 && currentLevel < currentMaxAreaLevel) || factor < 0;
    if (moves && !IsInDeadBand(capacity)) {
        // The clamp makes the gauge land exactly on 0 or `capacity`, which the two checks below
        // wait for.
        currentCoolingAmount = std::clamp(currentCoolingAmount + factor * Time::Delta(), 0.0, capacity);
    }
    const bool isCold = factor < 0;
    if (isCold) isMax = false;
    temperatureUI->WarmControl(currentLevel, isCold);

    if (currentCoolingAmount >= capacity) LevelUp(isCold);
    if (currentCoolingAmount <= 0) LevelDown(isCold);

    if (currentLevel != 0 || currentCoolingAmount <= 0 || factor <= 0) return;
    // Read anew, as a level-down just above may have changed `currentLevel` since `capacity` was
    // taken.
    const double filled = std::clamp(currentCoolingAmount / levelAmounts[currentLevel], 0.0, 1.0);
    for (TemperatureFactorInfo& row : infoData) {
        // A row for 0.5 appears only once the gauge is past half, and its mark keeps it from
        // repeating every frame.
        if (row.isLevelUpShow || row.isShowed || row.amount >= filled) continue;
        row.isShowed = true;
        EventManager::Base::OnRunLavaInfo.Invoke(row.infoText, row.lavaInfoType);
    }
}

void TemperatureLevel::LevelUp(bool isCold) {
    const int count = LevelCount();
    // At the last level the gauge stays full and this runs again each frame, until draining clears
    // `isMax`.
    if (currentLevel + 1 == count) {
        isMax = true;
    } else {
        ++currentLevel;
        currentCoolingAmount = kLevelUpStart;
        temperatureUI->LevelChanged(currentLevel, count - 1, isCold);
        ShowInfo();
    }
    ReloadColdFactor();
}

void TemperatureLevel::LevelDown(bool isCold) {
    // At level 0 the gauge simply stays empty.
    if (currentLevel > 0) {
        --currentLevel;
        currentCoolingCapacity = levelAmounts[currentLevel];
        currentCoolingAmount = currentCoolingCapacity - kLevelDownBelowFull;
        temperatureUI->LevelChanged(currentLevel, LevelCount() - 1, isCold);
        ShowInfo();
    }
    ReloadColdFactor();
}

void TemperatureLevel::ShowInfo() {
    // Needs the new `currentLevel`, so both callers change it first.
    ReloadInfoData();
    // Only the first row marked for level changes is announced, on the way down as well as up.
    const auto found = std::ranges::find_if(infoData, &TemperatureFactorInfo::isLevelUpShow);
    if (found != infoData.end()) EventManager::Base::OnRunLavaInfo.Invoke(found->infoText, found->lavaInfoType);
}

void TemperatureLevel::SendInfo(const std::string& info, LavaInfoType infoType) {
    EventManager::Base::OnRunLavaInfo.Invoke(info, infoType);
}

}  // namespace zarv
