/*
 * Builds store identifiers, looks products up in the catalogue and writes the store's data into
 * them. GetProductInfo matches a store entry to a catalogue entry by the full identifier, and
 * UpdateProducts runs it over the whole list. The catalogue entry itself is overwritten, so
 * GetPrice reads whatever the last copy left there.
 */
#include "game/shop/purchase/r_product_data.h"

#include <algorithm>

#include "engine/core/format.h"
#include "platform/store/in_app_store.h"

namespace zarv {

namespace {

/// What a store with no real prices reports.
constexpr std::string_view kPlaceholderPrice = "$0.01";

}  // namespace

std::string RProductData::GetProductId() const {
    return fmt::format("{}{}{}", GetPrefix(), GetIfSubscription() ? "subs." : "", EnumName(iapName));
}

std::string RProductData::GetPrice() const {
    // The test is on the exact text, so only that one string falls back: an originalPrice of 4.99
    // then reads "$4.99". Before any copy priceString is empty and comes back empty.
    if (priceString == kPlaceholderPrice) return "$" + FormatNumber(double(originalPrice), "F2");
    return priceString;
}

RProductData* RProductContainer::GetProductData(IAPNames name) const {
    const auto found = std::ranges::find_if(
        products, [name](const Asset<RProductData>& product) { return product && product->iapName == name; });
    return found == products.end() ? nullptr : found->Get();
}

void CopyStoreInformation(RProductData& product, const StoreProduct& source) {
    product.title = source.metadata.localizedTitle;
    product.description = source.metadata.localizedDescription;
    product.price = source.metadata.localizedPrice;
    product.currencyCode = source.metadata.isoCurrencyCode;
    product.priceString = source.metadata.localizedPriceString;
    product.purchasedBefore = source.hasReceipt;
}

RProductData* StoreProductService::GetProductInfo(std::string_view id) {
    if (!isInitialized || !storeController) return nullptr;
    const StoreProduct* known = storeController->WithId(id);
    if (!known) return nullptr;
    const auto found = std::ranges::find_if(productContainer->products, [id](const Asset<RProductData>& product) {
        return product && product->GetProductId() == id;
    });
    if (found == productContainer->products.end()) return nullptr;
    // The shared entry is changed in place, and only after both lookups have succeeded.
    CopyStoreInformation(**found, *known);
    return found->Get();
}

void StoreProductService::UpdateProducts() {
    if (!isInitialized) return;
    for (const Asset<RProductData>& product : productContainer->products) {
        if (product) GetProductInfo(product->GetProductId());
    }
}

}  // namespace zarv
