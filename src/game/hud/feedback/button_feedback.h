#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/shine.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Gives every button and switch of the game its click and its tick of vibration.
class ClickFeedback : public RBehaviour {
public:
    void OnCreate() override;
};

/// Punches the button on its object at each click.
class ButtonPunch : public RBehaviour {
public:
    void OnEnable() override { Require<Button>().OnClick.Add(this, &ButtonPunch::PunchTween); }
    void OnDisable() override { Require<Button>().OnClick.Remove(this, &ButtonPunch::PunchTween); }

    void PunchTween();

private:
    Tween punchTween;
};

/// Makes the button on its object shine while it can be pressed.
class ButtonShiny : public RBehaviour {
public:
    void OnAssemble() override;
    void OnCreate() override;
    void OnEnable() override { ShowState(); }
    void OnUpdate() override;

private:
    void ShowState();

    Ref<Button> button;
    Ref<Shine> shine;
    bool lastInteractableState = false;
};

}  // namespace zarv
