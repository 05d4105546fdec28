#pragma once

#include "game/buildings/gates/gate_controller.h"
#include "game/buildings/price_offer.h"
#include "game/persistence/repositories/r_data_purchase_gate.h"

namespace zarv {

/// Sells the opening of a gate, which then stays open for good.
class PurchaseGateController : public PriceOffer {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPurchaseGate& repository);

    void OpenNotification() override;
    void OnClick() override;

private:
    bool IsBought() const override { return rDataPurchaseGate->GetGateIsOpen(gateId); }
    bool CanBuy() const override;

    /// The key of the saved flag.
    int gateId = 0;
    Ref<GateController> gateController;
    /// As the player sees it.
    int needOpenLevel = 0;

    Ref<RDataPurchaseGate> rDataPurchaseGate;
};

}  // namespace zarv
