#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/economy/temperature/cooler_data.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cooler.h"

namespace zarv {

class TemperatureManager;
class CoolerDetector;
class CoolerPlayerTrigger;

/// A cooling station in the lava fields. Within its radius the water is cooler and the heat settles lower; its stand
/// sells the next level, which widens the radius and deepens the cooling.
class CoolerManager : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void Construct(RDataCooler& coolers, TemperatureManager& temperature);
    void OnEnable() override;
    void OnDisable() override;

    void ReloadData();
    void LoadCooler();
    /// The stand binds these to the creature coming near and leaving.
    void OpenNotification();
    void CloseNotification();
    void OnClick();

    int CurrentLevel() const { return currentLevel; }
    /// What the stand offers; null at the top level.
    const CoolerSettings* NextLevel() const {
        return currentLevel + 1 < Rows() ? &coolerData->coolerSettings[currentLevel + 1] : nullptr;
    }
    float Radius() const { return coolerData->coolerSettings[currentLevel].upgradeRadius; }

    float coolDownTemperature = 0;
    float coolDownAmount = 1;
    int levelDownAmount = 0;

private:
    void OnCurrencyChanged(CurrencyType type);
    int Rows() const { return static_cast<int>(coolerData->coolerSettings.size()); }

    int saveIndex = 0;
    Asset<CoolerData> coolerData;
    Ref<CoolerDetector> coolerDetector;
    Ref<CoolerPlayerTrigger> coolerPlayerTrigger;
    Ref<Button> button;
    Ref<Image> currencyImage;
    Ref<Text> currencyText;
    Ref<Text> oldText;
    Ref<Text> newText;
    Ref<Text> radiusText;
    Ref<Text> levelText;
    Ref<UiView> upgradeUI;
    Ref<UiView> maxUI;

    int currentLevel = 0;
    Ref<RDataCooler> rDataCooler;
    Ref<TemperatureManager> temperatureManager;
};

}  // namespace zarv
