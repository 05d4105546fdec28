/*
 * Trades bottles for a timed opening: a click opens the gate, starts the countdown and pays. While
 * the countdown runs, CanShow is false, which keeps the panel shut and turns further clicks away;
 * when it ends, the offer stands again.
 */
#include "game/buildings/gates/timer_gate_controller.h"

#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

namespace {

constexpr CurrencyType kCurrency = CurrencyType::c_bottle_purple;
/// As the player sees it.
constexpr int kFirstLevel = 6;
constexpr float kIconScale = 0.4f;

}  // namespace

void TimerGateController::Describe(Fields& fields) {
    fields("button", button)("gateController", gateController)("timerGate", timerGate)("timerUI", timerUI);
    fields("needCurrencyAmount", needCurrencyAmount);
}

void TimerGateController::SetGateIcon() {
    gateController->currencyIconSprite->GetTransform().SetLocalScale(Vec3(kIconScale));
    gateController->ShowPriceIcon(kCurrency);
}

void TimerGateController::OpenNotification() {
    if (timerGate->CanShow()) timerUI->Show();
    button->SetInteractable(CanBuy());
}

bool TimerGateController::CanBuy() const {
    // Both must hold: at the default price, 249 bottles fail at level 6, and 250 fail at level 5.
    return EconomyManager::GetCurrencyAmount(kCurrency) >= needCurrencyAmount &&
           ExperienceManager::GetShowingLevel() >= kFirstLevel;
}

void TimerGateController::OnClick() {
    if (!timerGate->CanShow() || !CanBuy()) return;
    Run(gateController->OpenGate());
    // Started in the same click, so a second click finds CanShow false while the gate is still
    // opening. The lead-in and the slide count toward the time bought.
    timerGate->StartTimer();
    timerUI->Hide();
    EconomyManager::DecreaseCurrency(kCurrency, needCurrencyAmount, std::string(EnumName(gateController->gateType)));
}

}  // namespace zarv
