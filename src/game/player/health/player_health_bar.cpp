/*
 * Shows the player's health as two fills and a label, redrawn on each health event. The first fill
 * moves at once and the second follows, so the gap between them shows the latest change.
 */
#include "game/player/health/player_health_bar.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/events/r_event_handler.h"
#include "game/framework/extensions/currency_format.h"
#include "game/player/controller/player_component_handler.h"

namespace zarv {

namespace {

constexpr float kFillSeconds = 0.35f;
constexpr float kTrailingDelay = 0.25f;

}  // namespace

void PlayerHealthBar::Describe(Fields& fields) {
    fields("fillImage", fillImage)("fillImage2", fillImage2)("healthText", healthText);
}

void PlayerHealthBar::Construct(PlayerController& player) {
    REventHandler::PlayerActions::OnPlayerHealthChanged.Add(this, &PlayerHealthBar::OnPlayerHealthChanged);
    // The player's health must have its maximum by now, or the label starts at zero.
    const float maxHealth = player.componentHandler->playerHealth->MaxHealth();
    WriteLabel(maxHealth, maxHealth);
    fillImage->SetFillAmount(1);
    fillImage2->SetFillAmount(1);
}

void PlayerHealthBar::OnPlayerHealthChanged(float currentHealth, float maxHealth) {
    WriteLabel(currentHealth, maxHealth);
    // A maximum of 0 shows a full bar instead of dividing by zero. Health 30 of 120 fills 0.25.
    const float fill = maxHealth == 0 ? 1 : InverseLerp(0, maxHealth, currentHealth);
    tween::Kill(fillImage.Get());
    tween::Kill(fillImage2.Get());
    tween::Fill(fillImage, fill, kFillSeconds);
    // Ends 0.6 seconds after the change, against 0.35 for the first fill.
    tween::Fill(fillImage2, fill, kFillSeconds).Delay(kTrailingDelay);
}

void PlayerHealthBar::WriteLabel(float currentHealth, float maxHealth) {
    // Health can be negative after an overkill, but the label stops at 0.
    healthText->SetText(ToCurrencyFormat(std::max(0.f, currentHealth)) + "/" + ToCurrencyFormat(maxHealth));
}

}  // namespace zarv
