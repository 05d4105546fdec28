#pragma once

#include <functional>
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"

#include "game/framework/r_behaviour.h"
#include "platform/store/local_store.h"

namespace zarv {

/// The local store's own confirmation sheet, over everything the game shows: the product, its price, Buy and
/// Cancel. A real store draws its sheet itself; on this machine the store asks this one.
class StoreSheet : public RBehaviour, public PurchaseSheet {
public:
    void Describe(Fields& fields) override {
        fields("view", view)("productText", productText)("priceText", priceText)("buyButton", buyButton)("cancelButton",
                                                                                                         cancelButton);
    }
    void OnCreate() override;
    void OnDestroy() override;

    void Ask(const StoreProduct& product, std::function<void(bool buy)> answer) override;
    bool IsAsking() const { return static_cast<bool>(pending); }

private:
    void Answer(bool buy);

    Ref<UiView> view;
    Ref<Text> productText;
    Ref<Text> priceText;
    Ref<Button> buyButton;
    Ref<Button> cancelButton;
    std::function<void(bool)> pending;
};

}  // namespace zarv
