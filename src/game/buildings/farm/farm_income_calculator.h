#pragma once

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
    Ref<FarmIncomeCalculator> incomeCalculator;
    bool didInteracted = false;
};

}  // namespace zarv
