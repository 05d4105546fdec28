#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One counter of a currency bar.
class UICurrency : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    void SetIcon(const Sprite& sprite, CurrencyType type);
    /// An animated counter lets a gain wait for the icons that fly to it; a loss always shows at once.
    void UpdateText(double value);
    void UpdateText(std::string text) { currencyText->SetText(std::move(text)); }

    void PunchIcon(float strength);
    void PunchText(float strength);
    /// These leave an animated counter alone, which punches by itself.
    void PunchIcon(bool increased);
    void PunchText(bool increased);

    /// To full opacity, in unscaled seconds.
    void Fade(float duration, Action onStart = {}, Action onComplete = {});

    CurrencyType currencyType{};
    /// Where flying icons land.
    Ref<Transform> iconTransform;
    float fadeDuration = 0.5f;
    bool showOnlyIfValueIsOverZero = false;

private:
    void RollTo(const std::string& text);

    Ref<Image> background;
    Ref<Image> currencyIcon;
    Ref<Text> currencyText;
    bool animateTextUpdate = false;

    double lastValue = 0;
    Tween textUpdateTween;
    Tween iconPunchTween;
    Tween textPunchTween;
};

}  // namespace zarv
