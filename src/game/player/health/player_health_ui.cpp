/*
 * Shows the gauge on a hit, moves both bars to the new health and hides the gauge when the
 * countdown ends. A further hit cancels the running countdown and tweens, so the gauge stays up
 * for the full time after the last one.
 */
#include "game/player/health/player_health_ui.h"

#include "engine/tween/tween.h"

namespace zarv {

namespace {

constexpr float kDamageDuration = 2;
constexpr float kFillSeconds = 0.1f;
constexpr float kTrailingFillSeconds = 0.2f;

void TweenFill(Renderer& bar, float fill, float seconds) {
    tween::Kill(&bar);
    // Starts from the fill that the material holds now, so a bar stopped midway goes on from there
    // without a jump.
    tween::Value(&bar, bar.GetMaterial().GetFloat(Material::kFill, 1), fill, seconds,
                 [&bar](float value) { bar.GetMaterial().SetFloat(Material::kFill, value); });
}

}  // namespace

void PlayerHealthUI::Describe(Fields& fields) {
    fields("healthGo", healthGo)("healthText", healthText);
    fields("healthBarIcon", healthBarIcon)("healthBarIconYellow", healthBarIconYellow);
}

// The maximum comes first, unlike in the health bar's handler.
void PlayerHealthUI::Damage(float maxHealth, float currentHealth) {
    healthGo->SetActive(true);
    countDown.Kill();
    countDown = tween::DelayedCall(this, kDamageDuration, [this] { healthGo->SetActive(false); });

    const float fill = InverseLerp(0, maxHealth, currentHealth);
    // The cast drops the fraction, so 1 of 200 health is 0.5 and shows as 0 percent.
    const int percent = maxHealth > 0 ? static_cast<int>(Fmap(currentHealth, 0, maxHealth, 0, 100)) : 0;
    healthText->SetText(fmt::format("<size=1.25>%</size><size=2>{}</size>", percent));
    TweenFill(*healthBarIcon, fill, kFillSeconds);
    TweenFill(*healthBarIconYellow, fill, kTrailingFillSeconds);
}

}  // namespace zarv
