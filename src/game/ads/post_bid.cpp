/*
 * Turns a remote JSON section into a chain of ad units, and then runs the floor prices and retries
 * along such a chain. The units are linked by position: the eCPM that one unit earned, times the
 * next unit's multiplier, becomes the next unit's floor. A result passed to `UpdateLastEcpm`
 * raises a dynamic multiplier and clears the failure counts, while `HasRetryAttemptsLeft` spends
 * retries or lowers the multiplier. Changed multipliers can be written to storage and read back
 * through `TryLoadPersistedFloorMultiplier`. `cycleStartIndex` outlives a cycle and limits which
 * units the next one considers.
 */
#include "game/ads/post_bid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "platform/publisher/storage_service.h"

namespace zarv {

namespace {

constexpr std::string_view kMultiplierWriter = "the post-bid floor multipliers";

/// One slot of a remote chain section.
struct PostbidSlot {
    bool enabled = false;
    double multiplier = 1;
    int max_retry = 1;
    int max_consecutive_fail_cycles = 0;
    int order = 0;
    // Left at zero, these fail `IsDynamicMultiplierConfigValid`, and the multiplier then stays
    // fixed.
    double min_multiplier = 0, max_multiplier = 0, step_up = 0, step_down = 0;

    void Describe(Fields& fields) {
        fields("enabled", enabled)("multiplier", multiplier)("max_retry", max_retry)(
            "max_consecutive_fail_cycles", max_consecutive_fail_cycles)("order", order)(
            "min_multiplier", min_multiplier)("max_multiplier", max_multiplier)("step_up", step_up)("step_down",
                                                                                                    step_down);
    }
};

/// A remote chain section, as the publisher sends it.
struct PostbidSection {
    bool enabled = false;
    bool disable_unit_after_consecutive_fail_cycles = false;
    bool persist_dynamic_multiplier = false;
    bool fail_apply_next_cycle = false;
    bool mid_mult_retries = false;
    std::optional<PostbidSlot> adunit_a, adunit_b, adunit_c;

    void Describe(Fields& fields) {
        fields("enabled", enabled)("disable_unit_after_consecutive_fail_cycles",
                                   disable_unit_after_consecutive_fail_cycles)(
            "persist_dynamic_multiplier", persist_dynamic_multiplier)("fail_apply_next_cycle", fail_apply_next_cycle)(
            "mid_mult_retries", mid_mult_retries)("adunit_a", adunit_a)("adunit_b", adunit_b)("adunit_c", adunit_c);
    }
};

// A dynamic unit is described by its base and range, not by its present multiplier; a fixed one
// shows the multiplier itself.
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

bool PostbidResolvedChain::TryFromAdChain(std::string_view section, const std::string& idA, const std::string& idB,
                                          const std::string& idC, std::string_view chainKey,
                                          PostbidResolvedChain& chain) {
    // Cleared before anything can fail, so a caller that gets false holds an empty chain and not
    // the remains of an earlier one.
    chain = {};
    if (Trim(section).empty()) return false;
    PostbidSection read;
    try {
        FillFromJson(section, read);
    } catch (const FormatError& error) {
        Log::Warning("[{}] The {} chain cannot be read: {}", PostBidAdUnitManager::Tag, chainKey, error.what());
        return false;
    }
    if (!read.enabled) return false;
    // The tuples hold pointers, so the slots and ids are not copied. Units are added in the order
    // a, b, c; the slot's `order` is only passed on and sorts nothing here.
    for (const auto& [slot, id, suffix] :
         {std::tuple(&read.adunit_a, &idA, "_adunit_a"), std::tuple(&read.adunit_b, &idB, "_adunit_b"),
          std::tuple(&read.adunit_c, &idC, "_adunit_c")}) {
        // A slot takes part only if it was sent, is switched on and has an ad unit id. One that
        // fails this is skipped without ending the chain.
        if (!*slot || !(*slot)->enabled || id->empty()) continue;
        const PostbidSlot& values = **slot;
        chain.Units.push_back({.Enabled = true,
                               .Order = values.order,
                               .Multiplier = values.multiplier,
                               .MaxRetry = values.max_retry,
                               .MaxConsecutiveFailCycles = values.max_consecutive_fail_cycles,
                               .AdUnitId = *id,
                               .PostbidAdUnitName = fmt::format("{}{}", chainKey, suffix),
                               .MinMultiplier = values.min_multiplier,
                               .MaxMultiplier = values.max_multiplier,
                               .StepUp = values.step_up,
                               .StepDown = values.step_down});
    }
    // A section that is switched on but has no usable slot counts as no chain at all.
    if (chain.Units.empty()) return false;
    chain.Enabled = true;
    chain.DisableUnitAfterConsecutiveFailCycles = read.disable_unit_after_consecutive_fail_cycles;
    chain.PersistDynamicMultiplier = read.persist_dynamic_multiplier;
    chain.FailApplyNextCycle = read.fail_apply_next_cycle;
    chain.MidMultRetries = read.mid_mult_retries;
    return true;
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
    // The pointer leads into `config.Units`, so it holds only while that vector keeps its elements
    // in place. If two units share an id, the first one is found.
    const auto found = std::ranges::find(config.Units, id, &PostBidAdUnitState::Id);
    return found == config.Units.end() ? nullptr : &*found;
}

PostBidAdUnitState* PostBidAdUnitManager::GetNextUnit(const PostBidAdUnitState* unit) {
    // Takes `Index` to be the unit's position in `config.Units`, as the other neighbour lookups
    // do. With three units, the one at index 2 has no next, since 2 + 1 >= 3.
    if (!unit || unit->Index + 1 >= static_cast<int>(config.Units.size())) return nullptr;
    return &config.Units[static_cast<std::size_t>(unit->Index) + 1];
}

PostBidAdUnitState* PostBidAdUnitManager::GetPreviousUnit(const PostBidAdUnitState* unit) {
    if (!unit || unit->Index <= 0) return nullptr;
    return &config.Units[static_cast<std::size_t>(unit->Index) - 1];
}

PostBidAdUnitState* PostBidAdUnitManager::GetFirstUnit() {
    if (config.Units.empty()) return nullptr;
    // The clamp keeps a start index beyond the chain usable: index 5 with three units gives the
    // unit at index 2.
    return &config.Units[static_cast<std::size_t>(std::clamp(cycleStartIndex, 0, int(config.Units.size()) - 1))];
}

// Ignores where the cycle starts, unlike `GetFirstUnit`.
PostBidAdUnitState* PostBidAdUnitManager::GetChainFirstUnit() {
    return config.Units.empty() ? nullptr : &config.Units.front();
}

bool PostBidAdUnitManager::IsFirstUnit(const std::string& id) const {
    return !config.Units.empty() && config.Units.front().Id == id;
}

PostBidAdUnitState* PostBidAdUnitManager::GetHighestPriorityReadyUnit(
    const std::function<bool(const std::string&)>& isReady) {
    if (!config.IsFlowActive() || !isReady) return nullptr;
    // Goes from the end of the chain back to the cycle's start, so a later unit wins over an
    // earlier one. With three units and a start index of 1, units 2 and 1 are asked and unit 0 is
    // not.
    for (int index = int(config.Units.size()) - 1; index >= std::max(cycleStartIndex, 0); --index) {
        if (isReady(config.Units[std::size_t(index)].Id)) return &config.Units[std::size_t(index)];
    }
    return nullptr;
}

PostBidAdUnitState* PostBidAdUnitManager::GetAnyReadyUnit(const std::function<bool(const std::string&)>& isReady) {
    if (!config.IsFlowActive() || !isReady) return nullptr;
    // The same walk, but down to the front of the chain, so a ready unit before the cycle's start
    // is found too.
    for (int index = int(config.Units.size()) - 1; index >= 0; --index) {
        if (isReady(config.Units[std::size_t(index)].Id)) return &config.Units[std::size_t(index)];
    }
    return nullptr;
}

// Floors.

std::optional<std::string> PostBidAdUnitManager::TryGetFloorPrice(const PostBidAdUnitState* unit) const {
    // The first unit has no predecessor to take a price from, so it never gets a floor.
    if (!config.PostBidEnabled || !unit || unit->Index <= 0) return std::nullopt;
    const PostBidAdUnitState& previous = config.Units[static_cast<std::size_t>(unit->Index) - 1];
    if (previous.LastECPM <= 0) return std::nullopt;
    // A multiplier of 1.2 over a previous eCPM of 2.5 gives the text "3.00".
    const double price = GetFloorMultiplier(*unit) * previous.LastECPM;
    // Written as a negation so that a NaN is turned away together with zero and negative prices.
    if (!(price > 0)) return std::nullopt;
    return fmt::format("{:.2f}", price);
}

void PostBidAdUnitManager::LoadWithEcpmFloor(const std::string& id, const std::function<void(const std::string&)>& load,
                                             std::string_view floorParameter) {
    if (config.PostBidEnabled) {
        PostBidAdUnitState* unit = GetUnit(id);
        // An unknown id gives a null unit, for which no price comes back, so `unit` is not null
        // inside this block.
        if (const std::optional<std::string> price = TryGetFloorPrice(unit)) {
            unit->LastLoadFloorMultiplier = GetFloorMultiplier(*unit);
            // Runs before `load`, so that the floor is handed over by the time the request starts.
            if (OnApplyFloorPrice) OnApplyFloorPrice(id, std::string(floorParameter), *price);
        }
    }
    // Outside the condition: the ad is requested even with post-bid off, an unknown id or no floor
    // to apply.
    load(id);
}

// Results.

bool PostBidAdUnitManager::IsEcpmValid(const PostBidAdUnitState* unit, double ecpm) const {
    if (!unit) return false;
    if (unit->Index == 0) return true;
    const double previous = config.Units[static_cast<std::size_t>(unit->Index) - 1].LastECPM;
    // The new eCPM must be strictly higher than the previous unit's. After 2.0, another 2.0 is
    // refused and 2.01 passes; a predecessor without an eCPM refuses everything.
    return previous > 0 && previous < ecpm;
}

void PostBidAdUnitManager::UpdateLastEcpm(PostBidAdUnitState* unit, double ecpm) {
    // A zero, negative, NaN or infinite eCPM changes nothing, so it can neither become the next
    // unit's floor nor clear the failure counts.
    if (!unit || !(ecpm > 0) || !std::isfinite(ecpm)) return;
    unit->LastECPM = ecpm;
    unit->RetryAttempts = 0;
    unit->ConsecutiveFailCycles = 0;
    // A success raises the floor that this unit asks for on its next load.
    StepFloorMultiplierUp(*unit);
    Log::Info("[{}] Updated eCPM: unit[{}] {}: {:.4f}", Tag, unit->Index, unit->Id, ecpm);
}

// Spends one retry if any is left, and otherwise sets the count back to zero so that the next
// round has its full budget. With a maximum of 2, three calls return true, true and false, and
// leave the count at 1, 2 and 0.
bool PostBidAdUnitManager::PlainRetryBudget(PostBidAdUnitState& unit) const {
    const bool left = unit.MaxRetryCount == UnlimitedRetries || unit.RetryAttempts < unit.MaxRetryCount;
    unit.RetryAttempts = left ? unit.RetryAttempts + 1 : 0;
    return left;
}

// Not a plain question: a call spends a retry or lowers the multiplier, so it must be made once
// per failed load.
bool PostBidAdUnitManager::HasRetryAttemptsLeft(PostBidAdUnitState* unit) {
    if (!unit) return false;
    // The first unit may always be tried again; its count rises but limits nothing.
    if (unit->Index == 0) {
        ++unit->RetryAttempts;
        return true;
    }
    // A fixed multiplier, or a dynamic one already at its minimum, has no lower floor to try, so
    // only the retry count decides. This is also what ends the step-down below. From 1.2 with a
    // step of 0.1 and a minimum of 1.0, two failures go to 1.1 and 1.0, and the third reaches this
    // line.
    if (!IsDynamicMultiplierEnabled(*unit) || !IsAboveMinMultiplier(*unit)) return PlainRetryBudget(*unit);
    if (config.FailApplyNextCycle) {
        // The lower floor waits for the next cycle; this one ends here.
        if (config.MidMultRetries && PlainRetryBudget(*unit)) return true;
        StepFloorMultiplierDown(*unit);
        return false;
    }
    // With `MidMultRetries` a floor uses up its own retries before it is lowered. At
    // `MaxRetryCount` 1, the first failure repeats the same floor and the second lowers it. Under
    // `UnlimitedRetries` the budget never runs out, so the multiplier is never stepped down from
    // here.
    if (config.MidMultRetries && PlainRetryBudget(*unit)) return true;
    // Try again at once, with the lower floor.
    StepFloorMultiplierDown(*unit);
    // The new floor begins with its whole retry budget.
    unit->RetryAttempts = 0;
    return true;
}

// Clears only the retry count. `LastECPM` is kept and goes on setting the next unit's floor.
void PostBidAdUnitManager::ResetEcpm(PostBidAdUnitState* unit) {
    if (unit) unit->RetryAttempts = 0;
}

// Counts only where the limit applies: not for the first unit, not with the switch off, and not
// for a negative maximum. `UpdateLastEcpm` sets the count back to zero.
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
    // With a maximum of 3, the unit is still used after two failed cycles and is out after the
    // third. A maximum of 0 is met from the start, and a negative one never disables the unit.
    return unit && unit->Index > 0 && config.DisableUnitAfterConsecutiveFailCycles &&
           unit->MaxConsecutiveFailCycles >= 0 && unit->ConsecutiveFailCycles >= unit->MaxConsecutiveFailCycles;
}

void PostBidAdUnitManager::SetCycleStartUnit(const std::string& id) {
    const PostBidAdUnitState* unit = GetUnit(id);
    // An unknown id leaves the earlier start in force.
    if (!unit) return;
    cycleStartIndex = unit->Index;
    Log::Info("[{}] Next cycle will start from unit[{}] {}", Tag, unit->Index, unit->Id);
}

// Only the retry counts start over; the start index, the eCPMs, the multipliers and the counts of
// failed cycles carry over into the next cycle.
void PostBidAdUnitManager::ResetCycle() {
    for (PostBidAdUnitState& unit : config.Units) unit.RetryAttempts = 0;
    Log::Info("[{}] Cycle reset. Start index = {}", Tag, cycleStartIndex);
}

// Multipliers.

void PostBidAdUnitManager::StepFloorMultiplierUp(PostBidAdUnitState& unit) const {
    if (!IsDynamicMultiplierEnabled(unit)) return;
    // Near the top the step is cut short: 1.95 with a step of 0.1 and a maximum of 2 becomes 2,
    // not 2.05.
    unit.FloorMultiplier =
        ClampFloorMultiplier(unit.FloorMultiplier + unit.StepUp, unit.MinMultiplier, unit.MaxMultiplier);
    PersistFloorMultiplier(unit);
}

// The opposite step, which stops at `MinMultiplier`. The new value is persisted at once, like a
// raised one.
void PostBidAdUnitManager::StepFloorMultiplierDown(PostBidAdUnitState& unit) const {
    if (!IsDynamicMultiplierEnabled(unit)) return;
    unit.FloorMultiplier =
        ClampFloorMultiplier(unit.FloorMultiplier - unit.StepDown, unit.MinMultiplier, unit.MaxMultiplier);
    PersistFloorMultiplier(unit);
}

// Gives 0 for a multiplier that is zero, negative or NaN, and `TryGetFloorPrice` then sets no
// floor.
double PostBidAdUnitManager::GetFloorMultiplier(const PostBidAdUnitState& unit) {
    const double multiplier = NormalizeFloorMultiplier(unit.FloorMultiplier);
    return multiplier > 0 ? multiplier : 0;
}

// Rounds to four decimals, so 1.23456 becomes 1.2346 and repeated steps gather no floating-point
// residue. Values that aren't positive and finite come back unchanged, for the callers to judge.
double PostBidAdUnitManager::NormalizeFloorMultiplier(double value) {
    if (!(value > 0) || !std::isfinite(value)) return value;
    constexpr double kScale = 10'000;  // four decimals
    return std::round(value * kScale) / kScale;
}

// Both steps must be positive and the range must be positive and not empty. That ensures a step
// really moves the multiplier, and gives `ClampFloorMultiplier` its bounds in the right order.
bool PostBidAdUnitManager::IsDynamicMultiplierConfigValid(const PostBidAdUnitState& unit) {
    return unit.StepDown > 0 && unit.StepUp > 0 && unit.MinMultiplier > 0 && unit.MaxMultiplier > 0 &&
           unit.MinMultiplier < unit.MaxMultiplier;
}

bool PostBidAdUnitManager::IsDynamicMultiplierEnabled(const PostBidAdUnitState& unit) {
    return unit.DynamicMultiplierEnabled && IsDynamicMultiplierConfigValid(unit);
}

bool PostBidAdUnitManager::IsAboveMinMultiplier(const PostBidAdUnitState& unit) {
    // Both sides are rounded first, so a residue far below the fourth decimal doesn't count as
    // being above the minimum.
    return NormalizeFloorMultiplier(unit.FloorMultiplier) > NormalizeFloorMultiplier(unit.MinMultiplier);
}

// `std::clamp` needs `min` to be no greater than `max`. The step methods check this through
// `IsDynamicMultiplierEnabled` before they call, and rounding can't reverse the two.
double PostBidAdUnitManager::ClampFloorMultiplier(double value, double min, double max) {
    return std::clamp(NormalizeFloorMultiplier(value), NormalizeFloorMultiplier(min), NormalizeFloorMultiplier(max));
}

// Makes the name shorter but distinct by slot: "postbid_x_adunit_a" becomes the prefix followed by
// "x_a". An empty name gives an empty result, which the callers take as having no file.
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
        // A view into `text`, which therefore has to stay alive until the last use below.
        const std::string_view trimmed = Trim(text);
        // Commas are no part of a stored multiplier, so a text holding one is damaged rather than large.
        const std::optional<double> value =
            trimmed.find(',') == std::string_view::npos ? ParseDouble(trimmed) : std::nullopt;
        // Tested against the unit's present range, so a value saved under older settings is
        // dropped if it no longer fits: 1.8 is refused once the maximum is 1.5.
        if (value && std::isfinite(*value) && *value > 0 && *value >= unit.MinMultiplier &&
            *value <= unit.MaxMultiplier) {
            return NormalizeFloorMultiplier(*value);
        }
        // An empty file is what `ClearPersistedFloorMultiplier` leaves behind, so it isn't worth a
        // log line.
        if (!trimmed.empty()) Log::Info("[{}] Stored multiplier of {} is not usable: {}", Tag, unit.Id, trimmed);
        ClearPersistedFloorMultiplier(unit);
    } catch (const Error& error) {
        // A failed read gives no multiplier but leaves the file as it was, whereas unusable
        // contents are cleared above.
        Log::Warning("[{}] The stored multiplier of {} cannot be read: {}", Tag, unit.Id, error.what());
    }
    return std::nullopt;
}

// Empties the file instead of deleting it; `TryLoadPersistedFloorMultiplier` reads the empty text
// as no stored value.
void PostBidAdUnitManager::ClearPersistedFloorMultiplier(const PostBidAdUnitState& unit) {
    const std::string file = GetDynamicFloorMultiplierFileName(unit.PostbidAdUnitName);
    if (file.empty()) return;
    try {
        StorageService::Get().WriteText(file, "");
        files::ReportSave(kMultiplierWriter);
    } catch (const FileError& error) {
        files::ReportFailedSave(error, kMultiplierWriter);
    }
}

void PostBidAdUnitManager::PersistFloorMultiplier(const PostBidAdUnitState& unit) {
    // The negated comparison keeps a NaN out of storage as well as zero and negative values.
    if (!unit.PersistDynamicMultiplier || !IsDynamicMultiplierEnabled(unit) || !(unit.FloorMultiplier > 0)) return;
    const std::string file = GetDynamicFloorMultiplierFileName(unit.PostbidAdUnitName);
    if (file.empty()) return;
    try {
        // `{}` writes a decimal point whatever the locale, which matters because loading refuses a
        // text with a comma.
        StorageService::Get().WriteText(file, fmt::format("{}", NormalizeFloorMultiplier(unit.FloorMultiplier)));
        files::ReportSave(kMultiplierWriter);
    } catch (const FileError& error) {
        // A failed write is reported and not thrown further, so the multiplier in memory stays in
        // use for this run.
        files::ReportFailedSave(error, kMultiplierWriter);
    }
}

}  // namespace zarv
