#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/bound_call.h"
#include "engine/ui/control.h"

namespace zarv {

/// Presses in under a finger and clicks when the finger lifts on it.
class Button final : public Control {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnCreate() override { ShowAvailability(); }

    /// While it is not interactable, the image on its object shows `disabledSprite`, if there is one.
    void SetInteractable(bool value) override;
    bool IsPressed() const { return pressed; }

    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnTap() override;
    float Depression() const override;

private:
    void ShowAvailability();

    BoundCalls onClick;
    Sprite disabledSprite;
    /// Off for a button as large as the screen.
    bool pressesIn = true;

    bool pressed = false;
    std::optional<double> releasedAt;
};

}  // namespace zarv
