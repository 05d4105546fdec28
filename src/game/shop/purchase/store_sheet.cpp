/*
 * Puts the local store's question to the player and hands back one yes or no for it. The sheet
 * registers itself with the store, which calls Ask; the callback waits in pending until a button,
 * a newer question or destruction answers it.
 */
#include "game/shop/purchase/store_sheet.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "platform/store/store_services.h"

namespace zarv {

void StoreSheet::OnCreate() {
    if (LocalStore* store = StoreServices::Local()) store->SetSheet(this);
    if (buyButton) buyButton->OnClick.Add(this, [this] { Answer(true); });
    if (cancelButton) cancelButton->OnClick.Add(this, [this] { Answer(false); });
}

void StoreSheet::OnDestroy() {
    if (LocalStore* store = StoreServices::Local()) store->ClearSheet(this);
    if (pending) std::exchange(pending, nullptr)(false);
}

void StoreSheet::Ask(const StoreProduct& product, std::function<void(bool buy)> answer) {
    // One sheet at a time: the store sells one thing at a time, so an older question is a cancelled one.
    if (pending) std::exchange(pending, nullptr)(false);
    pending = std::move(answer);
    if (productText) productText->SetText(product.metadata.localizedTitle);
    // The price is matched as text: exactly "$0.01" is shown as free, while "$4.99" is shown
    // unchanged.
    if (priceText) {
        priceText->SetText(product.metadata.localizedPriceString == "$0.01" ? "Free on this machine"
                                                                            : product.metadata.localizedPriceString);
    }
    if (view) view->Show();
}

void StoreSheet::Answer(bool buy) {
    if (!pending) return;
    if (view) view->Hide();
    // Hidden and emptied before the call, so a callback that asks again keeps its new sheet and
    // question. A second click finds nothing pending and is ignored.
    std::exchange(pending, nullptr)(buy);
}

}  // namespace zarv
