/*
 * Turns a position between a start and an end into the share of the way covered, then passes it
 * clamped to the slider.
 */
#pragma once

#include "game/framework/screen/simple_slider.h"
#include "game/framework/singleton.h"

namespace zarv {

/// A level's name above a bar of how far through it the player is.
class ProgressUpdater : public Singleton<ProgressUpdater> {
public:
    void Describe(Fields& fields) override { fields("levelText", levelText)("slider", slider); }

    void UpdateSlider(float currentPosition, float startPosition, float endPosition) {
        // The end must lie above the start. From 10 to 30, a position of 15 leaves 15 of 20, so
        // the bar stands at 0.25.
        const float remaining = endPosition - std::max(currentPosition, startPosition);
        UpdateSlider(1 - remaining / (endPosition - startPosition));
    }
    void UpdateSlider(float progressValue) { slider->SetValue(Clamp01(progressValue)); }

    void UpdateLevelText(int levelNo, bool isBonus = false) {
        levelText->SetText(isBonus ? "BONUS" : fmt::format("Level {}", levelNo));
    }

private:
    Ref<Text> levelText;
    Ref<SimpleSlider> slider;
};

}  // namespace zarv
