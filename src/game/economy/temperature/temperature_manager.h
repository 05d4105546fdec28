#pragma once

#include "game/app/levels/level_system.h"
#include "game/app/state/game_state_broker.h"
#include "game/economy/temperature/temperature_level.h"
#include "game/economy/temperature/temperature_point.h"
#include "game/economy/temperature/temperature_tutorial.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

class CoolerManager;

/// The coolers tell the heat when the creature comes into their reach and leaves it.
struct TemperatureSystemEventBus {
    static inline Event<CoolerManager&> OnActivateCooler;
    static inline Event<CoolerManager&> OnDeactivateCooler;

    static void Invoke_OnActivateCooler(CoolerManager& cooler) { OnActivateCooler.Invoke(cooler); }
    static void Invoke_OnDeactivateCooler(CoolerManager& cooler) { OnDeactivateCooler.Invoke(cooler); }
};

/// Samples the water's warmth at the creature in the Deep Sea, and runs the heat gauge from it. The Coral Sea has no
/// lava, and there the creature cools down to full strength.
class TemperatureManager : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ILevelSystem& levels, IGameStateBroker& broker);
    void OnUpdate() override;
    void OnDestroy() override;

    /// Multiplies the swim speed and divides catch times; 1 while the creature is cool.
    static double StatFactor() { return *statFactor; }
    static void SetStatFactor(double factor) { *statFactor = factor; }

    void ShowTemperatureView();
    void Respawn();
    void ResetCooler();
    float CalculateTemperature(const Transform& target, bool isCoolPoint);

    float Temperature() const { return temperature; }
    const TemperatureLevel& Level() const { return *temperatureLevel; }
    CoolerManager* CurrentCooler() const { return currentCoolerManager.Get(); }

private:
    Task<> Init();
    void RunTemperature();
    void RunFactor();
    void TemperatureViewControl();
    void OnActivateCooler(CoolerManager& cooler);
    void OnDeactivateCooler(CoolerManager& cooler);
    void OnAreaChanged();
    void OnGameStateChanged(GameState state);
    void OnStatUpdated(StatName stat);
    bool IsInDeepSea() const;

    static inline Static<double> statFactor{[] { return 1.0; }};
    static inline Static<bool> injected;

    float defaultTemperature = 24;
    float temperature = 0;
    std::vector<Ref<TemperaturePoint>> temperaturePoints;
    Ref<CoolerManager> currentCoolerManager;
    Ref<TemperatureUI> temperatureUI;
    Ref<TemperatureLevel> temperatureLevel;
    Ref<TemperatureTutorial> temperatureTutorial;
    int currentMaxAreaLevel = 0;
    float viewTimer = 3;
    bool isViewShowing = false;
    bool isInCoolPoint = false;
    Ref<IGameStateBroker> gameStateBroker;
    Ref<ILevelSystem> levelSystem;
    MessageSubscription gameStateSubscription;
};

}  // namespace zarv
