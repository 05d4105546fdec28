/*
 * Turns the text of a remote section into a PostbidResolvedChain. The text is first read into
 * private records whose Describe methods pair JSON keys with members, then the usable slots are
 * copied into units. The ad unit ids come from the caller, not from the JSON. Numbers pass through
 * as sent: sorting, retry limits and multiplier bounds are settled later by
 * PostBidConfig::FromChain.
 */
#include "game/ads/post_bid.h"

#include <tuple>

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace zarv {

namespace {

/// One slot of a remote chain section.
struct PostbidSlot {
    // Off by default, unlike PostbidResolvedUnit::Enabled, so a slot has to be switched on before
    // it yields a unit.
    bool enabled = false;
    double multiplier = 1;
    int max_retry = 1;
    int max_consecutive_fail_cycles = 0;
    int order = 0;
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
    // Optional, so that an absent slot can be told from one that holds default values.
    std::optional<PostbidSlot> adunit_a, adunit_b, adunit_c;

    void Describe(Fields& fields) {
        fields("enabled", enabled)("disable_unit_after_consecutive_fail_cycles",
                                   disable_unit_after_consecutive_fail_cycles)(
            "persist_dynamic_multiplier", persist_dynamic_multiplier)("fail_apply_next_cycle", fail_apply_next_cycle)(
            "mid_mult_retries", mid_mult_retries)("adunit_a", adunit_a)("adunit_b", adunit_b)("adunit_c", adunit_c);
    }
};

}  // namespace

bool PostbidResolvedChain::TryFromAdChain(std::string_view section, const std::string& idA, const std::string& idB,
                                          const std::string& idC, std::string_view chainKey,
                                          PostbidResolvedChain& chain) {
    // Clearing the result first means that each early return below leaves a disabled chain without
    // units, whatever the caller passed in.
    chain = {};
    if (Trim(section).empty()) return false;
    PostbidSection read;
    try {
        // Reading goes into a local record, so a section that fails halfway leaves nothing of
        // itself in the chain.
        FillFromJson(section, read);
    } catch (const FormatError& error) {
        Log::Warning("[{}] The {} chain cannot be read: {}", PostBidAdUnitManager::Tag, chainKey, error.what());
        return false;
    }
    if (!read.enabled) return false;
    // The tuples hold addresses, which spares copies of the slots and ids. Units are added in the
    // order a, b, c, and this order later decides between units whose `order` is equal.
    for (const auto& [slot, id, suffix] :
         {std::tuple(&read.adunit_a, &idA, "_adunit_a"), std::tuple(&read.adunit_b, &idB, "_adunit_b"),
          std::tuple(&read.adunit_c, &idC, "_adunit_c")}) {
        // The outer test is for an absent slot and must come first, as the next one looks inside
        // it. A slot without an id is passed over, so a chain may consist of b and c alone.
        if (!*slot || !(*slot)->enabled || id->empty()) continue;
        const PostbidSlot& values = **slot;
        // The name joins the chain's key and the slot's suffix: the key "video" gives
        // "video_adunit_b" for the second slot. It follows the slot, not the position after
        // sorting, so a changed `order` leaves it as it was.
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
    if (chain.Units.empty()) return false;
    // Set only once there is at least one unit; FromChain takes a chain without this flag as no
    // chain.
    chain.Enabled = true;
    chain.DisableUnitAfterConsecutiveFailCycles = read.disable_unit_after_consecutive_fail_cycles;
    chain.PersistDynamicMultiplier = read.persist_dynamic_multiplier;
    chain.FailApplyNextCycle = read.fail_apply_next_cycle;
    chain.MidMultRetries = read.mid_mult_retries;
    return true;
}

}  // namespace zarv
