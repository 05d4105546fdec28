#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace zarv {

struct TextManagerConfigs {
    /// Each has a `Text` on its root.
    Template experiencePrefab;
    Template levelPrefab;
    /// The templates' font size for one step of a `TextFontSize`.
    float fontSizeUnit = 10;
    /// How far above its anchor a text appears.
    float worldOffset = 0;
    /// How far it rises as it fades.
    float fadeMove = 0;
    float fadeDuration = 0;
    Ease fadeEase = Ease::Linear;
    float punchScaleRate = 0;
    /// Degrees.
    float punchRotateRate = 0;
    Ease punchEase = Ease::Linear;
    float punchDuration = 0;
    Color rizidColor;
    Color clawsColor;

    void Describe(Fields& fields) {
        fields("experiencePrefab", experiencePrefab)("levelPrefab", levelPrefab)("fontSizeUnit", fontSizeUnit);
        fields("worldOffset", worldOffset)("fadeMove", fadeMove)("fadeDuration", fadeDuration)("fadeEase", fadeEase);
        fields("punchScaleRate", punchScaleRate)("punchRotateRate", punchRotateRate)("punchEase", punchEase);
        fields("punchDuration", punchDuration)("rizidColor", rizidColor)("clawsColor", clawsColor);
    }
};

}  // namespace zarv
