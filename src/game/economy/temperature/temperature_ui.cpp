/*
 * Turns the gauge's level and amount into one bar fill, and reads the bar's colour and the degrees
 * off that same fill, so they move together. Changes of level take a separate path, which sets the
 * icons, fades the glow, punches the view and, if the panel is shown, plays the power notice. The
 * notice returns its text to the place stored in OnStart, so that must run first.
 */
#include "game/economy/temperature/temperature_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/extensions/tween_extensions.h"

namespace zarv {

namespace {

constexpr float kLevelShare = 0.2f;
constexpr int kPowerPerLevel = 20;
constexpr int kTopLevel = 5;
constexpr float kCoolerOpacity = 0.4f;
constexpr float kCoolerOnSeconds = 0.35f;
constexpr float kCoolerOffSeconds = 0.2f;
constexpr float kGlowSeconds = 0.5f;
/// Degrees of water outside the lava, for a panel that is given no scale.
constexpr float kCoolWater = 24;

}  // namespace

void TemperatureUI::Describe(Fields& fields) {
    fields("temperatureText", temperatureText)("tempLevelText", tempLevelText)("tempPowerText", tempPowerText);
    fields("fadeInTime", fadeInTime)("fadeOutTime", fadeOutTime)("horizontalMovementValue", horizontalMovementValue);
    fields("waitBetweenFadesTime", waitBetweenFadesTime)("tempLevelFillImage", tempLevelFillImage);
    fields("temperatureView", temperatureView)("temperatureImg", temperatureImg);
    fields("temperatureCoolerImg", temperatureCoolerImg)("temperatureHotImages", temperatureHotImages);
    fields("temperatureColdImages", temperatureColdImages)("temperatureColor", temperatureColor);
    fields("temperatureDegrees", temperatureDegrees);
}

void TemperatureUI::OnStart() {
    startPosition = tempPowerText->GetTransform().LocalPosition();
    temperatureCoolerImg->SetAlpha(0);
}

void TemperatureUI::HideView(bool instant) {
    if (instant) return temperatureView->HideInstantly();
    temperatureView->Hide();
}

void TemperatureUI::ToggleCoolerImage(bool isOn) {
    // Ends a fade still under way, so that a quick on and off doesn't leave two fades setting the
    // same opacity.
    tween::Kill(temperatureCoolerImg.Get());
    tween::Fade(temperatureCoolerImg, isOn ? kCoolerOpacity : 0, isOn ? kCoolerOnSeconds : kCoolerOffSeconds);
}

// A capacity of 0 or less counts as an empty share instead of being divided by. Level 2 with 30 of
// 60 gives (2 + 0.5) * 0.2 = 0.5.
float TemperatureUI::Fill(int level, double coolingAmount, double coolingCapacity) {
    const double share = coolingCapacity > 0 ? coolingAmount / coolingCapacity : 0;
    const double fill = (level + std::clamp(share, 0.0, 1.0)) * kLevelShare;
    return static_cast<float>(std::clamp(fill, level * double{kLevelShare}, (level + 1) * double{kLevelShare}));
}

void TemperatureUI::SetCoolingAmount(int level, double coolingAmount, double coolingCapacity, bool isMax) {
    tempLevelText->SetText(std::to_string(isMax ? kTopLevel : level));
    const float fill = Fill(level, coolingAmount, coolingCapacity);
    tempLevelFillImage->SetFillAmount(fill);
    tempLevelFillImage->SetColor(ColorAt(fill));
    // The water may be hotter or cooler than the creature has yet become; what the panel tells is the heat it has
    // gathered, so a creature that swims out of the lava cools on the number as it does on the bar.
    if (degreesText.Update(DegreesAt(fill))) temperatureText->SetText(degreesText.Text());
}

// With degrees 24, 40 and 60, a fill of 0.75 gives place 1.5, halfway between the second and
// third, so 50.
float TemperatureUI::DegreesAt(float fill) const {
    if (temperatureDegrees.empty()) return kCoolWater;
    if (temperatureDegrees.size() == 1) return temperatureDegrees.front();
    const float place = Clamp01(fill) * static_cast<float>(temperatureDegrees.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    // A full bar lands on the last entry, which has no next one to blend with.
    if (below + 1 >= temperatureDegrees.size()) return temperatureDegrees.back();
    return std::lerp(temperatureDegrees[below], temperatureDegrees[below + 1], place - static_cast<float>(below));
}

Color TemperatureUI::ColorAt(float fill) const {
    // With no colours listed the image keeps the one it has, since SetCoolingAmount writes this
    // value straight back.
    if (temperatureColor.empty()) return tempLevelFillImage->GetColor();
    if (temperatureColor.size() == 1) return temperatureColor.front();
    const float place = Clamp01(fill) * static_cast<float>(temperatureColor.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    if (below + 1 >= temperatureColor.size()) return temperatureColor.back();
    return Lerp(temperatureColor[below], temperatureColor[below + 1], place - static_cast<float>(below));
}

// Both rows are set on each call, the unused one to 0, so that switching between hot and cold
// clears the other side.
void TemperatureUI::WarmControl(int tempLevel, bool isCold) {
    ToggleColdIcons(isCold ? tempLevel : 0);
    ToggleHotIcons(isCold ? 0 : tempLevel);
}

void TemperatureUI::Toggle(const std::vector<Ref<Object>>& icons, int count) {
    const int shown = std::clamp(count, 0, static_cast<int>(icons.size()));
    for (int index = 0; index < static_cast<int>(icons.size()); ++index) icons[index]->SetActive(index < shown);
}

void TemperatureUI::LevelChanged(int tempLevel, int maxLevel, bool isCold) {
    WarmControl(tempLevel, isCold);
    // Level 2 of 5 gives a glow of 0.4; a maximum of 0 gives none instead of a division by zero.
    const float glow = maxLevel > 0 ? Clamp01(static_cast<float>(tempLevel) / static_cast<float>(maxLevel)) : 0;
    tween::Fade(temperatureImg, glow, kGlowSeconds);
    // The power notice speaks of the lava, so it waits until the story has shown the heat.
    if (temperatureView->IsShown()) SetPowerText(tempLevel, maxLevel);
    Transform& view = temperatureView->GetTransform();
    if (view.ChildCount() > 1) Run(DoScalePunch(view.Child(1), 1.1f, 0, 0.1f));
}

std::string TemperatureUI::PowerText(int tempLevel) {
    if (tempLevel == 0) return "Normal Power!";
    // Level 3 reads "-60 Power!".
    return fmt::format("-{} Power!", tempLevel * kPowerPerLevel);
}

void TemperatureUI::SetPowerText(int tempLevel, int) {
    tempPowerText->SetText(PowerText(tempLevel));
    Run(AnimatePower());
}

Task<> TemperatureUI::AnimatePower() {
    const Ref<Text> power = tempPowerText;
    power->GetObject().SetActive(true);
    co_await tween::Fade(power, 1, fadeInTime);
    co_await Delay(waitBetweenFadesTime, Clock::Real);
    // The text may have been destroyed during the waits.
    if (!power) co_return;
    // Not awaited, so the text moves while it fades over the same time.
    tween::MoveLocalY(power->GetTransform(), startPosition.y + horizontalMovementValue, fadeOutTime)
        .Ease(Ease::OutQuad);
    co_await tween::Fade(power, 0, fadeOutTime);
    // Puts the text back so that the next notice starts from the stored place and not from where
    // this one ended.
    power->GetTransform().SetLocalPosition(startPosition);
    power->GetObject().SetActive(false);
}

}  // namespace zarv
