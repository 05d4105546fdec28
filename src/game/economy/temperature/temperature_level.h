#pragma once

#include "engine/scene/asset.h"
#include "game/economy/temperature/temperature_configs.h"
#include "game/economy/temperature/temperature_ui.h"

namespace zarv {

/// The heat gauge. It fills level by level in hot water and drains in cool, and sets how much of its strength the
/// creature keeps.
class TemperatureLevel : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Init(TemperatureUI& view);
    void ReloadCoolingData();
    void ReloadCoolCapacityData();
    void ReloadColdFactor();
    void ReloadInfoData();
    void CalculateFactor(float temperature, int maxAreaLevel, int levelDownAmount, float coolDownAmount,
                         bool isCooling);
    void RunFactor(int currentMaxAreaLevel);
    void LevelUp(bool isCold);
    void LevelDown(bool isCold);
    void ShowInfo();
    void SendInfo(const std::string& info, LavaInfoType infoType);

    /// Back to no heat at all, as after a respawn.
    void Reset() {
        currentLevel = 0;
        currentCoolingAmount = 0;
    }
    int LevelCount() const { return static_cast<int>(temperatureFactorSo->temperatureFactors.size()); }
    const TemperatureFactorDataSo& FactorData() const { return *temperatureFactorDataSo; }

    int currentLevel = 0;
    double factor = 0;
    double coolingRegen = 0;
    double currentCoolingAmount = 0;
    double currentCoolingCapacity = 0;
    bool isMax = false;
    double coldFactor = -5;
    std::vector<double> levelAmounts;
    std::vector<float> levelFactorAmounts;
    std::vector<TemperatureFactorInfo> infoData;

private:
    static constexpr double kStartColdFactor = -1.5;
    /// The hottest level that the area and a cooler let the gauge settle at.
    int Cap() const;
    bool IsInDeadBand(double capacity) const;

    Asset<TemperatureFactorDataSo> temperatureFactorDataSo;
    Asset<TemperatureFactorSo> temperatureFactorSo;
    Ref<TemperatureUI> temperatureUI;
    float coolDownAmount = 1;
    int maxAreaLevel = 0;
    int levelDownAmount = 0;
    bool isCooling = false;
    float lastTemperature = 0;
};

}  // namespace zarv
