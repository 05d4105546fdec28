#pragma once

#include "game/app/bridges/tracked_readings.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_energy_consumed.h"
#include "game/persistence/repositories/r_data_stomach_dumped.h"

namespace zarv {

/// Measures the game time between two happenings. The first lap of a run includes what the last run left unfinished.
class LapTracker : public RBehaviour {
public:
    void OnPause(bool) override { SaveUnfinishedLap(); }
    void OnFocus(bool) override { SaveUnfinishedLap(); }
    void OnQuit() override { SaveUnfinishedLap(); }

protected:
    /// `savedSeconds` is the unfinished lap of the last run.
    void BeginRun(float savedSeconds);
    double FinishLap();

private:
    virtual void Store(float lapStartTime, float unfinishedSeconds) = 0;

    void SaveUnfinishedLap();

    bool begun = false;
    double lapStart = 0;
    double carriedOver = 0;
};

/// Reports each emptying of the stomach, with the time since the last.
class RStomachDumped : public LapTracker {
public:
    void Construct(RDataStomachDumped& dataStomachDumped);

private:
    void Store(float lapStartTime, float unfinishedSeconds) override;
    void OnLoadChanged(int load);
    void OnDumped();

    Ref<RDataStomachDumped> saved;
    bool canSendEvent = false;
    /// The last load that was not 0: the stomach may be empty by the time the sale is heard.
    int currentCapacity = 0;
};

/// Reports each use of the energy cargo, with the time since the last.
class REnergyConsumed : public LapTracker {
public:
    void Construct(RDataEnergyConsumed& dataEnergyConsumed);

private:
    void Store(float lapStartTime, float unfinishedSeconds) override;
    void OnAmountChanged();

    Ref<RDataEnergyConsumed> saved;
    Ref<IEnergyCargo> cargo;
    int currentEnergyAmount = 0;
};

}  // namespace zarv
