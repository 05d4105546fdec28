#include "game/ads/post_bid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "platform/publisher/storage_service.h"

namespace zarv {

namespace {

std::string Describe(const PostBidAdUnitState& unit) {
    if (unit.DynamicMultiplierEnabled) {
        return fmt::format("[{}]{}(dynamic base={},min={},max={},stepUp={},stepDown={},maxRetry={},maxConsecFail={})",
                           unit.Index, unit.Id, unit.BaseMultiplier, unit.MinMultiplier, unit.MaxMultiplier,
                           unit.StepUp, unit.StepDown, unit.MaxRetryCount, unit.MaxConsecutiveFailCycles);
    }
    return fmt::format("[{}]{}(mult={},maxRetry={},maxConsecFail={})", unit.Index, unit.Id, unit.FloorMultiplier,
                       unit.MaxRetryCount, unit.MaxConsecutiveFailCycles);
}

}  // namespace

PostBidConfig PostBidConfig::FromChain(const PostbidResolvedChain* chain) {
    if (!chain || !chain->Enabled) return {};
    std::vector<PostbidResolvedUnit> units;
    std::ranges::copy_if(chain->Units, std::back_inserter(units),
                         [](const PostbidResolvedUnit& unit) { return unit.Enabled && !unit.AdUnitId.empty(); });
    std::ranges::stable_sort(units, {}, &PostbidResolvedUnit::Order);
    PostBidConfig config{
        .PostBidEnabled = !units.empty(),
        .DisableUnitAfterConsecutiveFailCycles = !units.empty() && chain->DisableUnitAfterConsecutiveFailCycles,
        .FailApplyNextCycle = !units.empty() && chain->FailApplyNextCycle,
        .MidMultRetries = !units.empty() && chain->MidMultRetries};
    for (const PostbidResolvedUnit& resolved : units) {
        const int index = static_cast<int>(config.Units.size());
        PostBidAdUnitState unit{
            .Index = index,
            .Id = resolved.AdUnitId,
            .MaxRetryCount = resolved.MaxRetry < 0    ? PostBidAdUnitManager::UnlimitedRetries
                             : resolved.MaxRetry == 0 ? 1
                                                      : resolved.MaxRetry,
            .MaxConsecutiveFailCycles = !chain->DisableUnitAfterConsecutiveFailCycles ? 0
                                        : index == 0 ? PostBidAdUnitManager::UnlimitedConsecutiveFailCycles
                                                     : resolved.MaxConsecutiveFailCycles,
            .FloorMultiplier = resolved.Multiplier > 0 ? resolved.Multiplier : 0,
            .PostbidAdUnitName = resolved.PostbidAdUnitName,
            .MinMultiplier = resolved.MinMultiplier,
            .MaxMultiplier = resolved.MaxMultiplier,
            .StepUp = resolved.StepUp,
            .StepDown = resolved.StepDown,
        };
        // The first unit sets the price the others are measured by, so its floor never moves.
        if (index > 0 && PostBidAdUnitManager::IsDynamicMultiplierConfigValid(unit)) {
            unit.DynamicMultiplierEnabled = true;
            unit.BaseMultiplier = unit.FloorMultiplier;
            unit.PersistDynamicMultiplier = chain->PersistDynamicMultiplier;
            double start = unit.FloorMultiplier;
            if (unit.PersistDynamicMultiplier) {
                start = PostBidAdUnitManager::TryLoadPersistedFloorMultiplier(unit).value_or(start);
            }
            unit.FloorMultiplier =
                PostBidAdUnitManager::ClampFloorMultiplier(start, unit.MinMultiplier, unit.MaxMultiplier);
        } else {
            unit.MinMultiplier = unit.MaxMultiplier = unit.StepUp = unit.StepDown = 0;
        }
        config.Units.push_back(std::move(unit));
    }
    return config;
}

PostBidAdUnitManager::PostBidAdUnitManager(PostBidConfig newConfig) : config(std::move(newConfig)) {
    if (!config.IsFlowActive()) return;
    std::vector<std::string> described;
    for (const PostBidAdUnitState& unit : config.Units) described.push_back(Describe(unit));
    Log::Info("[{}] Floor units (persist_dynamic_multiplier={}, fail_apply_next_cycle={}, mid_mult_retries={}): {}",
              Tag, std::ranges::any_of(config.Units, &PostBidAdUnitState::PersistDynamicMultiplier),
              config.FailApplyNextCycle, config.MidMultRetries, fmt::join(described, ", "));
}

// Finding units.

PostBidAdUnitState* PostBidAdUnitManager::GetUnit(const std::string& id) {
    const auto found = std::ranges::find(config.Units, id, &PostBidAdUnitState::Id);
    return found == config.Units.end() ? nullptr : &*found;
}

PostBidAdUnitState* PostBidAdUnitManager::GetNextUnit(const PostBidAdUnitState* unit) {
    if (!unit || unit->Index + 1 >= static_cast<int>(config.Units.size())) return nullptr;
    return &config.Units[static_cast<std::size_t>(unit->Index) + 1];
}

PostBidAdUnitState* PostBidAdUnitManager::GetPreviousUnit(const PostBidAdUnitState* unit) {
    if (!unit || unit->Index <= 0) return nullptr;
    return &config.Units[static_cast<std::size_t>(unit->Index) - 1];
}

PostBidAdUnitState* PostBidAdUnitManager::GetFirstUnit() {
    if (config.Units.empty()) return nullptr;
    return &config.Units[static_cast<std::size_t>(std::clamp(cycleStartIndex, 0, int(config.Units.size()) - 1))];
}

PostBidAdUnitState* PostBidAdUnitManager::GetChainFirstUnit() {
    return config.Units.empty() ? nullptr : &config.Units.front();
}

bool PostBidAdUnitManager::IsFirstUnit(const std::string& id) const {
    return !config.Units.empty() && config.Units.front().Id == id;
}

PostBidAdUnitState* PostBidAdUnitManager::GetHighestPriorityReadyUnit(
    const std::function<bool(const std::string&)>& isReady) {
    if (!config.IsFlowActive() || !isReady) return nullptr;
    for (int index = int(config.Units.size()) - 1; index >= std::max(cycleStartIndex, 0); --index) {
        if (isReady(config.Units[std::size_t(index)].Id)) return &config.Units[std::size_t(index)];
    }
    return nullptr;
}

PostBidAdUnitState* PostBidAdUnitManager::GetAnyReadyUnit(const std::function<bool(const std::string&)>& isReady) {
    if (!config.IsFlowActive() || !isReady) return nullptr;
    for (int index = int(config.Units.size()) - 1; index >= 0; --index) {
        if (isReady(config.Units[std::size_t(index)].Id)) return &config.Units[std::size_t(index)];
    }
    return nullptr;
}

// Floors.

std::optional<std::string> PostBidAdUnitManager::TryGetFloorPrice(const PostBidAdUnitState* unit) const {
    if (!config.PostBidEnabled || !unit || unit->Index <= 0) return std::nullopt;
    const PostBidAdUnitState& previous = config.Units[static_cast<std::size_t>(unit->Index) - 1];
    if (previous.LastECPM <= 0) return std::nullopt;
    const double price = GetFloorMultiplier(*unit) * previous.LastECPM;
    if (!(price > 0)) return std::nullopt;
    return fmt::format("{:.2f}", price);
}

void PostBidAdUnitManager::LoadWithEcpmFloor(const std::string& id, const std::function<void(const std::string&)>& load,
                                             std::string_view floorParameter) {
    if (config.PostBidEnabled) {
        PostBidAdUnitState* unit = GetUnit(id);
        if (const std::optional<std::string> price = TryGetFloorPrice(unit)) {
            unit->LastLoadFloorMultiplier = GetFloorMultiplier(*unit);
            if (OnApplyFloorPrice) OnApplyFloorPrice(id, std::string(floorParameter), *price);
        }
    }
    load(id);
}

// Results.

bool PostBidAdUnitManager::IsEcpmValid(const PostBidAdUnitState* unit, double ecpm) const {
    if (!unit) return false;
    if (unit->Index == 0) return true;
    const double previous = config.Units[static_cast<std::size_t>(unit->Index) - 1].LastECPM;
    return previous > 0 && previous < ecpm;
}

void PostBidAdUnitManager::UpdateLastEcpm(PostBidAdUnitState* unit, double ecpm) {
    if (!unit || !(ecpm > 0) || !std::isfinite(ecpm)) return;
    unit->LastECPM = ecpm;
    unit->RetryAttempts = 0;
    unit->ConsecutiveFailCycles = 0;
    StepFloorMultiplierUp(*unit);
    Log::Info("[{}] Updated eCPM: unit[{}] {}: {:.4f}", Tag, unit->Index, unit->Id, ecpm);
}

bool PostBidAdUnitManager::PlainRetryBudget(PostBidAdUnitState& unit) const {
    const bool left = unit.MaxRetryCount == UnlimitedRetries || unit.RetryAttempts < unit.MaxRetryCount;
    unit.RetryAttempts = left ? unit.RetryAttempts + 1 : 0;
    return left;
}

bool PostBidAdUnitManager::HasRetryAttemptsLeft(PostBidAdUnitState* unit) {
    if (!unit) return false;
    if (unit->Index == 0) {
        ++unit->RetryAttempts;
        return true;
    }
    if (!IsDynamicMultiplierEnabled(*unit) || !IsAboveMinMultiplier(*unit)) return PlainRetryBudget(*unit);
    if (config.FailApplyNextCycle) {
        // The lower floor waits for the next cycle; this one ends here.
        if (config.MidMultRetries && PlainRetryBudget(*unit)) return true;
        StepFloorMultiplierDown(*unit);
        return false;
    }
    if (config.MidMultRetries && PlainRetryBudget(*unit)) return true;
    // Try again at once, with the lower floor.
    StepFloorMultiplierDown(*unit);
    unit->RetryAttempts = 0;
    return true;
}

void PostBidAdUnitManager::ResetEcpm(PostBidAdUnitState* unit) {
    if (unit) unit->RetryAttempts = 0;
}

void PostBidAdUnitManager::AddConsecutiveFailCycle(PostBidAdUnitState* unit) const {
    if (!unit || unit->Index <= 0 || !config.DisableUnitAfterConsecutiveFailCycles ||
        unit->MaxConsecutiveFailCycles < 0) {
        return;
    }
    ++unit->ConsecutiveFailCycles;
    Log::Info("[{}] Unit[{}] {} consecutive fail cycles: {}/{}", Tag, unit->Index, unit->Id,
              unit->ConsecutiveFailCycles, unit->MaxConsecutiveFailCycles);
}

bool PostBidAdUnitManager::IsUnitDisabledDueToConsecutiveFails(const PostBidAdUnitState* unit) const {
    return unit && unit->Index > 0 && config.DisableUnitAfterConsecutiveFailCycles &&
           unit->MaxConsecutiveFailCycles >= 0 && unit->ConsecutiveFailCycles >= unit->MaxConsecutiveFailCycles;
}

void PostBidAdUnitManager::SetCycleStartUnit(const std::string& id) {
    const PostBidAdUnitState* unit = GetUnit(id);
    if (!unit) return;
    cycleStartIndex = unit->Index;
    Log::Info("[{}] Next cycle will start from unit[{}] {}", Tag, unit->Index, unit->Id);
}

void PostBidAdUnitManager::ResetCycle() {
    for (PostBidAdUnitState& unit : config.Units) unit.RetryAttempts = 0;
    Log::Info("[{}] Cycle reset. Start index = {}", Tag, cycleStartIndex);
}

// Multipliers.

void PostBidAdUnitManager::StepFloorMultiplierUp(PostBidAdUnitState& unit) const {
    if (!IsDynamicMultiplierEnabled(unit)) return;
    unit.FloorMultiplier =
        ClampFloorMultiplier(unit.FloorMultiplier + unit.StepUp, unit.MinMultiplier, unit.MaxMultiplier);
    PersistFloorMultiplier(unit);
}

void PostBidAdUnitManager::StepFloorMultiplierDown(PostBidAdUnitState& unit) const {
    if (!IsDynamicMultiplierEnabled(unit)) return;
    unit.FloorMultiplier =
        ClampFloorMultiplier(unit.FloorMultiplier - unit.StepDown, unit.MinMultiplier, unit.MaxMultiplier);
    PersistFloorMultiplier(unit);
}

double PostBidAdUnitManager::GetFloorMultiplier(const PostBidAdUnitState& unit) {
    const double multiplier = NormalizeFloorMultiplier(unit.FloorMultiplier);
    return multiplier > 0 ? multiplier : 0;
}

double PostBidAdUnitManager::NormalizeFloorMultiplier(double value) {
    if (!(value > 0) || !std::isfinite(value)) return value;
    constexpr double kScale = 10'000;  // four decimals
    return std::round(value * kScale) / kScale;
}

bool PostBidAdUnitManager::IsDynamicMultiplierConfigValid(const PostBidAdUnitState& unit) {
    return unit.StepDown > 0 && unit.StepUp > 0 && unit.MinMultiplier > 0 && unit.MaxMultiplier > 0 &&
           unit.MinMultiplier < unit.MaxMultiplier;
}

bool PostBidAdUnitManager::IsDynamicMultiplierEnabled(const PostBidAdUnitState& unit) {
    return unit.DynamicMultiplierEnabled && IsDynamicMultiplierConfigValid(unit);
}

bool PostBidAdUnitManager::IsAboveMinMultiplier(const PostBidAdUnitState& unit) {
    return NormalizeFloorMultiplier(unit.FloorMultiplier) > NormalizeFloorMultiplier(unit.MinMultiplier);
}

double PostBidAdUnitManager::ClampFloorMultiplier(double value, double min, double max) {
    return std::clamp(NormalizeFloorMultiplier(value), NormalizeFloorMultiplier(min), NormalizeFloorMultiplier(max));
}

std::string PostBidAdUnitManager::GetDynamicFloorMultiplierFileName(std::string_view name) {
    if (name.empty()) return {};
    std::string stem(name);
    if (stem.starts_with("postbid_")) stem.erase(0, std::string_view("postbid_").size());
    stem = ReplaceAll(stem, "_adunit_", "_");
    return fmt::format("{}{}", DynamicFloorMultiplierFilePrefix, stem);
}

std::optional<double> PostBidAdUnitManager::TryLoadPersistedFloorMultiplier(const PostBidAdUnitState& unit) {
    const std::string file = GetDynamicFloorMultiplierFileName(unit.PostbidAdUnitName);
    if (file.empty()) return std::nullopt;
    try {
        StorageService& storage = StorageService::Get();
        if (!storage.FileExists(file)) return std::nullopt;
        const std::string text = storage.ReadText(file);
        const std::string_view trimmed = Trim(text);
        // Commas are no part of a stored multiplier, so a text holding one is damaged rather than large.
        const std::optional<double> value =
            trimmed.find(',') == std::string_view::npos ? ParseDouble(trimmed) : std::nullopt;
        if (value && std::isfinite(*value) && *value > 0 && *value >= unit.MinMultiplier &&
            *value <= unit.MaxMultiplier) {
            return NormalizeFloorMultiplier(*value);
        }
        if (!trimmed.empty()) Log::Info("[{}] Stored multiplier of {} is not usable: {}", Tag, unit.Id, trimmed);
        ClearPersistedFloorMultiplier(unit);
    } catch (const Error& error) {
        Log::Warning("[{}] The stored multiplier of {} cannot be read: {}", Tag, unit.Id, error.what());
    }
    return std::nullopt;
}

void PostBidAdUnitManager::ClearPersistedFloorMultiplier(const PostBidAdUnitState& unit) {
    const std::string file = GetDynamicFloorMultiplierFileName(unit.PostbidAdUnitName);
    if (file.empty()) return;
    try {
        StorageService::Get().WriteText(file, "");
    } catch (const Error& error) {
        Log::Warning("[{}] The stored multiplier of {} cannot be cleared: {}", Tag, unit.Id, error.what());
    }
}

void PostBidAdUnitManager::PersistFloorMultiplier(const PostBidAdUnitState& unit) {
    if (!unit.PersistDynamicMultiplier || !IsDynamicMultiplierEnabled(unit) || !(unit.FloorMultiplier > 0)) return;
    const std::string file = GetDynamicFloorMultiplierFileName(unit.PostbidAdUnitName);
    if (file.empty()) return;
    try {
        StorageService::Get().WriteText(file, fmt::format("{}", NormalizeFloorMultiplier(unit.FloorMultiplier)));
    } catch (const Error& error) {
        Log::Warning("[{}] The multiplier of {} cannot be stored: {}", Tag, unit.Id, error.what());
    }
}

}  // namespace zarv
