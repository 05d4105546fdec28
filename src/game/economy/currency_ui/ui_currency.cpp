/*
 * Shows an amount of currency and animates its changes. Each new amount first drops a roll still
 * pending, then takes one of three ways: written at once, written at once with a shrinking punch
 * when it fell, or rolled in after a delay. `lastValue` moves on straight away, so the next
 * comparison uses the real amount even while the old text is still on screen.
 */
#include "game/economy/currency_ui/ui_currency.h"

#include <cctype>

#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

// With the roll's 0.25 seconds, a raised amount is fully readable 1.5 seconds after the update.
constexpr float kUpdateDelay = 1.25f;
constexpr float kUpdateTweenDuration = 0.25f;
constexpr float kPunchIncrease = 0.15f;
constexpr float kPunchDecrease = -0.1f;
constexpr float kPunchDuration = 0.1f;

void Punch(Tween& running, Transform& target, float strength) {
    // Finishing the earlier punch first brings the target back to its resting scale, so punches in
    // quick succession do not add up.
    running.Complete();
    running = tween::PunchScale(target, Vec3(strength), kPunchDuration).Ease(Ease::InOutSine).Unscaled();
}

/// The text with its numerals settled from the left as far as `progress`, and the rest still rolling.
std::string Scrambled(std::string text, float progress) {
    // Rounded down: "1,250" at 0.5 gives 2, so "1," stands and "250" rolls, which at frame 100
    // shows "1,692". At 1 nothing is left to roll and the text is exact.
    const auto settled = static_cast<std::size_t>(progress * static_cast<float>(text.size()));
    for (std::size_t i = settled; i < text.size(); ++i) {
        if (std::isdigit(text[i])) text[i] = static_cast<char>('0' + (Time::FrameCount() + 3 * i) % 10);
    }
    return text;
}

}  // namespace

void UICurrency::Describe(Fields& fields) {
    fields("currencyType", currencyType)("background", background)("currencyIcon", currencyIcon);
    fields("currencyText", currencyText)("animateTextUpdate", animateTextUpdate)("iconTransform", iconTransform);
    fields("fadeDuration", fadeDuration)("showOnlyIfValueIsOverZero", showOnlyIfValueIsOverZero);
}

void UICurrency::OnDisable() {
    // Completed rather than dropped, so that the counter comes back with the right amount at the right size.
    textUpdateTween.Complete();
    iconPunchTween.Complete();
}

void UICurrency::SetIcon(const Sprite& sprite, CurrencyType type) {
    currencyIcon->SetSprite(sprite);
    currencyType = type;
}

void UICurrency::UpdateText(double value) {
    const std::string text = ToCurrencyFormat(value);
    // Killed, not completed, since completing would write the older amount and punch for it.
    // Increases less than 1.25 seconds apart thus restart the delay and end in one roll.
    textUpdateTween.Kill();
    if (!animateTextUpdate) {
        UpdateText(text);
    } else if (value < lastValue) {
        UpdateText(text);
        PunchIcon(kPunchDecrease);
        PunchText(kPunchDecrease);
    } else {
        // An unchanged amount comes here too.
        RollTo(text);
    }
    lastValue = value;
    // Zero and negative amounts both hide the whole object.
    if (showOnlyIfValueIsOverZero) GetObject().SetActive(value > 0);
}

void UICurrency::RollTo(const std::string& text) {
    // The text is captured by value because the roll runs long after this function has returned.
    const auto roll = [this, text](float progress) { UpdateText(Scrambled(text, progress)); };
    textUpdateTween = tween::Value(this, 0.f, 1.f, kUpdateTweenDuration, roll).Delay(kUpdateDelay).OnComplete([this] {
        PunchText(kPunchIncrease);
    });
}

void UICurrency::PunchIcon(float strength) {
    Punch(iconPunchTween, currencyIcon->GetTransform(), strength);
}

void UICurrency::PunchText(float strength) {
    Punch(textPunchTween, currencyText->GetTransform(), strength);
}

// The argument's type picks the overload: a bool gives a direction and is ignored while
// animateTextUpdate is on, a float gives a strength and is always carried out.
void UICurrency::PunchIcon(bool increased) {
    if (!animateTextUpdate) PunchIcon(increased ? kPunchIncrease : kPunchDecrease);
}

void UICurrency::PunchText(bool increased) {
    if (!animateTextUpdate) PunchText(increased ? kPunchIncrease : kPunchDecrease);
}

void UICurrency::Fade(float duration, Action onStart, Action onComplete) {
    // The callbacks hang on the background's fade alone, so each fires once for the three fades
    // that run side by side.
    tween::Fade(background, 1, duration).Unscaled().OnStart(std::move(onStart)).OnComplete(std::move(onComplete));
    tween::Fade(currencyIcon, 1, duration).Unscaled();
    tween::Fade(currencyText, 1, duration).Unscaled();
}

}  // namespace zarv
