/*
 * Joins the panel, its button, the gate and the countdown: coming near and leaving show and hide
 * the panel, and a click on the button makes the purchase.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/ui_view.h"
#include "game/buildings/gates/gate_controller.h"
#include "game/buildings/gates/timer_gate.h"

namespace zarv {

/// Sells the opening of a gate for a while, again and again, for purple bottles.
class TimerGateController : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override;
    // Paired with the removal in OnDisable, so switching the component off and on leaves a single
    // listener.
    void OnEnable() override { button->OnClick.Add(this, &TimerGateController::OnClick); }
    void OnDisable() override { button->OnClick.Remove(this, &TimerGateController::OnClick); }
    void OnStart() override { SetGateIcon(); }

    void OpenNotification() override;
    void CloseNotification() override { timerUI->Hide(); }
    void OnClick();

    // TimerGate reaches the gate through this field, to open it for a resumed countdown and to
    // shut it at the end.
    Ref<GateController> gateController;

private:
    void SetGateIcon();
    bool CanBuy() const;

    Ref<Button> button;
    Ref<TimerGate> timerGate;
    Ref<UiView> timerUI;
    double needCurrencyAmount = 250;
};

}  // namespace zarv
