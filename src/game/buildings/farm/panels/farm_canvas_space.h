#pragma once

#include "game/buildings/farm/panels/farm_ui_collect.h"
#include "game/buildings/farm/panels/farm_ui_level.h"
#include "game/buildings/farm/panels/farm_ui_upgrade.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/economy/currency_ui/ui_currency_body.h"

namespace zarv {

/// The panel of a farm: its level, its store and a row for each upgrade.
class FarmCanvasSpace : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { exitButton->OnClick.Add(this, &FarmCanvasSpace::OnExitClick); }
    void OnDisable() override { exitButton->OnClick.Remove(this, &FarmCanvasSpace::OnExitClick); }

    void Initialise(FarmLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void Tick() { uiCollect->UpdateUI(); }
    /// Brings the amounts in the currency bar up to date.
    void UpdateCurrencyUI();

private:
    /// Makes the currency bar show what the next upgrades are paid in.
    void CheckCurrencies();
    void OnExitClick() { SetView(false, /*isSave=*/true); }

    Ref<Text> text;
    Ref<UICurrencyBody> currencyBody;
    Ref<FarmUILevel> uiLevel;
    Ref<FarmUICollect> uiCollect;
    std::vector<Ref<FarmUIUpgrade>> uiUpgrades;
    Ref<Button> exitButton;

    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
