#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/economy/temperature/degrees_text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The heat panel of the lava fields: degrees, the heat level and its bar, a flame or a snowflake for each level, a
/// mark while a cooler covers the creature, and a word on the strength lost at each change of level.
class TemperatureUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ShowView() { temperatureView->Show(); }
    void HideView(bool instant);
    void ToggleCoolerImage(bool isOn);
    void SetCoolingAmount(int level, double coolingAmount, double coolingCapacity, bool isMax);
    void WarmControl(int tempLevel, bool isCold);
    void ToggleHotIcons(int count) { Toggle(temperatureHotImages, count); }
    void ToggleColdIcons(int count) { Toggle(temperatureColdImages, count); }
    void LevelChanged(int tempLevel, int maxLevel, bool isCold);
    void SetPowerText(int tempLevel, int maxLevel);

    /// What the power message says at a level.
    static std::string PowerText(int tempLevel);
    /// The bar's share for a gauge within a level; each of the five levels below the top has a fifth of the bar, and
    /// the top level shows it full.
    static float Fill(int level, double coolingAmount, double coolingCapacity);
    /// The creature's warmth, in degrees, that the bar stands at: the panel's number and its bar say one thing.
    float DegreesAt(float fill) const;

private:
    static void Toggle(const std::vector<Ref<Object>>& icons, int count);
    Color ColorAt(float fill) const;
    Task<> AnimatePower();

    Ref<Text> temperatureText;
    Ref<Text> tempLevelText;
    Ref<Text> tempPowerText;
    float fadeInTime = 1;
    float fadeOutTime = 1;
    float horizontalMovementValue = 50;
    int waitBetweenFadesTime = 50;
    Ref<Image> tempLevelFillImage;
    Ref<UiView> temperatureView;
    Ref<Image> temperatureImg;
    Ref<Image> temperatureCoolerImg;
    std::vector<Ref<Object>> temperatureHotImages;
    std::vector<Ref<Object>> temperatureColdImages;
    /// Evenly spread over the bar, from empty to full.
    std::vector<Color> temperatureColor;
    /// Degrees, evenly spread over the bar from empty to full, as the colours are.
    std::vector<float> temperatureDegrees;
    Vec3 startPosition{0};
    /// What `temperatureText` shows, which nothing else writes.
    DegreesText degreesText;
};

}  // namespace zarv
