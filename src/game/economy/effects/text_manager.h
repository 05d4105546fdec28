#pragma once

#include <string>
#include <utility>

#include "game/framework/r_behaviour.h"

namespace zarv {

/// The size and colour of a floating text.
ZARV_ENUM(TextFontSize, Small, Big, Damage, RizidDamage, ClawsDamage);

/// Short-lived texts in the world, which pop up, rise and fade.
class TextManager : public RBehaviour {
public:
    /// "+12.5 exp", somewhere around the position, above the height at which the player swims.
    static void ShowExperienceText(std::pair<float, TextFontSize> expInfo, Vec3 worldPosition);
    /// "-30 HP", somewhere around the position.
    static void ShowDamageText(std::pair<float, TextFontSize> damageInfo, Vec3 worldPosition);
    /// "Level Up", whatever text the pair carries, high above the position.
    static void ShowLevelText(const std::pair<std::string, TextFontSize>& levelInfo, Vec3 worldPosition);
};

}  // namespace zarv
