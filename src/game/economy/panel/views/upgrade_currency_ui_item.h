#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// The motions of a currency chip, all in unscaled time.
class UpgradeCurrencyUIItemAnimation : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { iconPunchTween.Kill(true); }

    void PlayIncreaseAnim();
    void PlayDecreaseAnim();
    void PunchIcon(bool isIncreased);
    void PunchText(bool isIncreased);
    /// To full opacity.
    void Fade(float duration);

protected:
    Ref<Image> backgroundImg;
    Ref<Image> currencyIconImg;
    Ref<Text> currencyText;

private:
    Tween iconPunchTween;
    Tween textPunchTween;
};

/// Shows how much the player has of one currency.
class UpgradeCurrencyUIItem : public UpgradeCurrencyUIItemAnimation {
public:
    Event<CurrencyType> OnCurrencyLoad;

    void OnEnable() override;
    void OnDisable() override;

    void LoadData(CurrencyType currency);
    /// Does nothing before `LoadData`.
    void RefreshUI();

private:
    void OnCurrencyChanged(CurrencyType type, bool isIncreased);

    std::optional<CurrencyType> currencyType;
};

}  // namespace zarv
