#pragma once

#include "engine/scene/component.h"

namespace zarv {

/// Fades everything at and below its object, or takes it out of the fingers' reach. What is faded out wholly takes
/// no touches.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("alpha", alpha)("interactable", interactable)("blocksTouches", blocksTouches);
    }

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Off, its controls do not answer but still cover what is behind them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Off, touches pass through it.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace zarv
