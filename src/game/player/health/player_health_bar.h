#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

/// The health bar of the heads-up display.
class PlayerHealthBar : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerController& player);

private:
    void OnPlayerHealthChanged(float currentHealth, float maxHealth);
    void WriteLabel(float currentHealth, float maxHealth);

    Ref<Image> fillImage;
    /// Trails behind the other.
    Ref<Image> fillImage2;
    Ref<Text> healthText;
};

}  // namespace zarv
