#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarv {

/// One slot of a chain, as the remote configuration and the unit table settle it.
struct PostbidResolvedUnit {
    bool Enabled = true;
    int Order = 0;
    double Multiplier = 1;
    int MaxRetry = 1;
    int MaxConsecutiveFailCycles = 0;
    std::string AdUnitId, PostbidAdUnitName;
    double MinMultiplier = 0, MaxMultiplier = 0, StepUp = 0, StepDown = 0;
};

/// Up to three units of one format, each loaded after the one before it with a floor above that one's price.
struct PostbidResolvedChain {
    bool Enabled = false;
    bool DisableUnitAfterConsecutiveFailCycles = false;
    bool PersistDynamicMultiplier = false;
    bool FailApplyNextCycle = false;
    bool MidMultRetries = false;
    std::vector<PostbidResolvedUnit> Units;

    /// Reads a remote section (a JSON object) with its slots "adunit_a", "adunit_b" and "adunit_c", which take the
    /// ids given. False, and no chain, when the section is absent, unreadable, switched off or has no usable slot.
    static bool TryFromAdChain(std::string_view section, const std::string& idA, const std::string& idB,
                               const std::string& idC, std::string_view chainKey, PostbidResolvedChain& chain);
};

/// How one unit of the chain is doing; its multiplier may move with its results, and outlive the run.
struct PostBidAdUnitState {
    int Index = 0;
    std::string Id;
    bool IsActive = true;
    double LastECPM = 0;
    int RetryAttempts = 0;
    /// -1 for no limit.
    int MaxRetryCount = 1;
    int ConsecutiveFailCycles = 0;
    /// -1 for no limit.
    int MaxConsecutiveFailCycles = 0;
    double FloorMultiplier = 0;
    double LastLoadFloorMultiplier = 0;
    std::string PostbidAdUnitName;
    bool DynamicMultiplierEnabled = false;
    bool PersistDynamicMultiplier = false;
    double BaseMultiplier = 0, MinMultiplier = 0, MaxMultiplier = 0, StepUp = 0, StepDown = 0;
};

struct PostBidConfig {
    bool PostBidEnabled = false;
    bool DisableUnitAfterConsecutiveFailCycles = false;
    bool FailApplyNextCycle = false;
    bool MidMultRetries = false;
    std::vector<PostBidAdUnitState> Units;

    bool IsFlowActive() const { return PostBidEnabled && !Units.empty(); }

    /// The units of an enabled chain, in their order, each starting from its configured or stored multiplier. A
    /// disabled configuration, with no units, when there is no chain or nothing in it can load.
    static PostBidConfig FromChain(const PostbidResolvedChain* chain);
};

/// Runs a chain: which unit loads next, at what floor, how often it may try again, and how its multiplier moves.
class PostBidAdUnitManager {
public:
    static constexpr int UnlimitedRetries = -1;
    static constexpr int UnlimitedConsecutiveFailCycles = -1;
    static constexpr int FloorMultiplierDecimalPlaces = 4;
    static constexpr std::string_view Tag = "POSTBID";
    static constexpr std::string_view DynamicFloorMultiplierFilePrefix = "postbid_dynamic_multiplier_";

    /// Logs the units of an active configuration.
    explicit PostBidAdUnitManager(PostBidConfig config);

    const PostBidConfig& Config() const { return config; }
    /// Sets a unit's floor: its id, the parameter's name and the price as text.
    std::function<void(const std::string&, const std::string&, const std::string&)> OnApplyFloorPrice;
    /// Nothing reads it; kept as the mediation hands it over.
    std::map<std::string, bool> AdUnitStatus;

    PostBidAdUnitState* GetUnit(const std::string& id);
    PostBidAdUnitState* GetNextUnit(const PostBidAdUnitState* unit);
    PostBidAdUnitState* GetPreviousUnit(const PostBidAdUnitState* unit);
    /// The unit the cycle starts from.
    PostBidAdUnitState* GetFirstUnit();
    PostBidAdUnitState* GetChainFirstUnit();
    bool IsFirstUnit(const std::string& id) const;
    /// The ready unit with the highest floor, from the last down to the cycle's start; none when the flow is off.
    PostBidAdUnitState* GetHighestPriorityReadyUnit(const std::function<bool(const std::string&)>& isReady);
    /// The same, down to the first unit.
    PostBidAdUnitState* GetAnyReadyUnit(const std::function<bool(const std::string&)>& isReady);

    /// The floor for a unit after the first: its multiplier times the price the unit before it last brought, with
    /// two decimals.
    std::optional<std::string> TryGetFloorPrice(const PostBidAdUnitState* unit) const;
    /// Applies the unit's floor when it has one, then loads it.
    void LoadWithEcpmFloor(const std::string& id, const std::function<void(const std::string&)>& load,
                           std::string_view floorParameter);

    /// Whether a price beats the one before it; the first unit's always does.
    bool IsEcpmValid(const PostBidAdUnitState* unit, double ecpm) const;
    /// A load brought this price: the unit's retries and fail cycles start over and its multiplier goes up.
    void UpdateLastEcpm(PostBidAdUnitState* unit, double ecpm);
    /// Counts a retry of a failed load, and says whether there is to be one; a dynamic unit may lower its floor
    /// instead.
    bool HasRetryAttemptsLeft(PostBidAdUnitState* unit);
    static void ResetEcpm(PostBidAdUnitState* unit);
    void AddConsecutiveFailCycle(PostBidAdUnitState* unit) const;
    bool IsUnitDisabledDueToConsecutiveFails(const PostBidAdUnitState* unit) const;
    void SetCycleStartUnit(const std::string& id);
    void ResetCycle();
    int CycleStartIndex() const { return cycleStartIndex; }

    void StepFloorMultiplierUp(PostBidAdUnitState& unit) const;
    void StepFloorMultiplierDown(PostBidAdUnitState& unit) const;

    /// The unit's multiplier to four decimals, or nought when it is not positive.
    static double GetFloorMultiplier(const PostBidAdUnitState& unit);
    /// Rounds a positive value to four decimals, halves away from nought; others stay as they are.
    static double NormalizeFloorMultiplier(double value);
    static bool IsDynamicMultiplierConfigValid(const PostBidAdUnitState& unit);
    static bool IsDynamicMultiplierEnabled(const PostBidAdUnitState& unit);
    static bool IsAboveMinMultiplier(const PostBidAdUnitState& unit);
    static double ClampFloorMultiplier(double value, double min, double max);
    /// Empty for a unit without a name.
    static std::string GetDynamicFloorMultiplierFileName(std::string_view name);
    /// A stored multiplier within the unit's bounds; anything else in the file is cleared.
    static std::optional<double> TryLoadPersistedFloorMultiplier(const PostBidAdUnitState& unit);
    static void ClearPersistedFloorMultiplier(const PostBidAdUnitState& unit);
    static void PersistFloorMultiplier(const PostBidAdUnitState& unit);

private:
    bool PlainRetryBudget(PostBidAdUnitState& unit) const;

    PostBidConfig config;
    int cycleStartIndex = 0;
};

}  // namespace zarv
