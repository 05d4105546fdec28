#pragma once

#include "engine/scene/bound_call.h"
#include "game/app/levels/base_manager.h"
#include "game/buildings/price_offer.h"
#include "game/persistence/repositories/r_data_purchase_base_r_data.h"
#include "game/vocabulary/base_type.h"

namespace zarv {

/// `Open` buys a new base; `Action` lets the bots deliver to one that stands already.
ZARV_ENUM(PurchaseType, Open, Action);

/// The offer beside an old, closed base.
class PurchaseBaseController : public PriceOffer {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPurchaseBaseRData& repository);

    void OpenNotification() override;
    void CloseNotification() override;
    void OnClick() override;

private:
    bool IsBought() const override { return rDataPurchase->GetIsOpen(saveId); }
    void ApplyPurchase();

    /// The key of the saved flag.
    int saveId = 0;
    PurchaseType purchaseType{};
    Ref<BaseManager> baseManager;
    Ref<Object> baseOldModel;
    BaseType baseType{};
    /// The offer that an opened base brings with it, if any.
    Ref<Object> nextPurchase;
    /// The celebration; not repeated at later starts.
    BoundCalls onBought;

    Ref<RDataPurchaseBaseRData> rDataPurchase;
};

}  // namespace zarv
