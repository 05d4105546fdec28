#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/guid.h"
#include "game/buildings/farm/farm_local_data.h"

namespace zarv {

/// Fills a farm's store: once a second while the player is near, and in one step for the time away.
class FarmIncomeCalculator : public RBehaviour {
public:
    void Initialize(FarmLocalData& data) { _localData = &data; }

    /// Pays for the time since the record was last stamped, and stamps it.
    void InitializeIncomeCalculation();
    /// Begins or resumes the tick. Does nothing for a farm that does not produce yet.
    void StartIncomeCalculation(bool withOffline);
    void BeginIncomeCalculation(bool withOffline);
    void ResumeIncomeCalculation(bool withOffline);
    void PauseIncomeCalculation();
    void StopIncomeCalculation();

private:
    /// At the table's rate, without the income stat.
    void CalculateOfflineIncome();
    void CalculateIncome();
    void AccumulateIncome(double amount);
    void StampExitTime();
    /// The minutes that the income table's amounts stand for.
    float CalculationTimeFactor() const;

    FarmLocalData* _localData = nullptr;
    /// Empty until the first start.
    Guid incomeTickerID;
};

/// The surroundings of a farm, within which the player sees it fill second by second.
class FarmIncomeActivationArea : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("incomeCalculator", incomeCalculator); }
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// A collider that stayed and was found not to be the creature's, and its object's shape then: until a component
    /// comes or goes there the answer stands, so the farm's own fish are not searched again at every step.
    struct Stranger {
        Handle collider;
        std::uint64_t shapeRevision = 0;
    };
    /// A farm by the base reaches over its shops, bots and signs: dozens of colliders stay in it at once.
    static constexpr std::size_t kMostStrangers = 64;

    /// Whether the collider's object carries the creature's notification radius.
    bool IsCreatures(const Collider& other);

    Ref<FarmIncomeCalculator> incomeCalculator;
    bool didInteracted = false;
    std::vector<Stranger> strangers;
};

}  // namespace zarv
