/*
 * Charges once for opening a gate and remembers it in a flag saved under gateId. When the flag is
 * already set at construction, the gate opens again with its usual slide and no charge.
 */
#include "game/buildings/gates/purchase_gate_controller.h"

#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void PurchaseGateController::Describe(Fields& fields) {
    PriceOffer::Describe(fields);
    fields("gateId", gateId)("gateController", gateController)("needOpenLevel", needOpenLevel);
}

void PurchaseGateController::Construct(RDataPurchaseGate& repository) {
    rDataPurchaseGate = repository;
    if (IsBought()) Run(gateController->OpenGate());
    gateController->ShowPriceIcon(needCurrencyType);
}

void PurchaseGateController::OpenNotification() {
    if (gateController->gateType != GateType::Unlock) PriceOffer::OpenNotification();
}

bool PurchaseGateController::CanBuy() const {
    // With needOpenLevel at 5, the button stays off at level 4 however full the wallet is.
    return PriceOffer::CanBuy() && ExperienceManager::GetShowingLevel() >= needOpenLevel;
}

void PurchaseGateController::OnClick() {
    // Asked again here, since the button was last set when the panel opened. The flag is saved
    // within the click, so another click during the opening is turned away and costs nothing.
    if (IsBought() || !CanBuy()) return;
    Run(gateController->OpenGate());
    purchaseUI->Hide();
    rDataPurchaseGate->SetGateIsOpen(gateId, true);
    EconomyManager::DecreaseCurrency(needCurrencyType, needCurrencyAmount,
                                     std::string(EnumName(gateController->gateType)));
}

}  // namespace zarv
