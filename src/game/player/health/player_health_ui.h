#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The gauge over the creature that shows its health, in percent, until a while after the last hit.
class PlayerHealthUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { healthGo->SetActive(false); }

    void Damage(float maxHealth, float currentHealth);

private:
    Ref<Object> healthGo;
    Ref<Text> healthText;
    Ref<Renderer> healthBarIcon;
    /// Trails behind the other, and so shows what the hit took.
    Ref<Renderer> healthBarIconYellow;
    Tween countDown;
};

}  // namespace zarv
