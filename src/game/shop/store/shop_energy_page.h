#pragma once

#include <vector>

#include "game/buildings/energy/energy_ui.h"
#include "game/shop/store/shop_panels.h"

namespace zarv {

/// Keeps the shop's energy page hidden and out of its tab until the store runs, then puts it back before the
/// upgrades.
class EnergyCargoCapacityShopVisibilityUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override { fields("uIShopPanelCurrency", uIShopPanelCurrency); }
    void BeforeInitialize() override;
    void Initialize(EnergyCargoCapacity& store) override;

    /// Just before the upgrades, or last in a tab without them.
    static void InsertPage(std::vector<UIShopPanel*>& pages, UIShopPanel& page);

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}

private:
    bool IsEnergyPage() const;

    Ref<UIShopPanelCurrency> uIShopPanelCurrency;
};

}  // namespace zarv
