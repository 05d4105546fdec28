#include "driver/autoplayer/spender.h"

#include <array>

#include "engine/core/time.h"
#include "game/app/ads/ltv_manager.h"
#include "game/app/bridges/progress_flags.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/store/shop_items.h"

namespace zarv {
namespace {

/// What the bundles panel sells, in the order a player buys it.
constexpr std::array kBundles = {IAPNames::bundlesmall, IAPNames::bundlemedium, IAPNames::bundlelarge};
constexpr std::string_view kBundleTiles = "/Bundles/Items/";
/// A tile that shows less than this of itself is still under the edge of the list.
constexpr float kShownPixels = 30;
/// The local store answers within this.
constexpr double kStoreSeconds = 1.5;
/// Prices are in cents, and float.
constexpr double kCent = 0.005;

double PriceOf(IAPNames name) {
    const PurchaseController* controller = RPurchase::Controller();
    const RProductData* product = controller ? controller->ProductContainer()->GetProductData(name) : nullptr;
    return product ? product->originalPrice : 0;
}

/// What the shop's tile of that button sells for money.
std::optional<IAPNames> SoldBy(const ScreenItem& button) {
    for (const Transform* step = &button.object->GetTransform(); step; step = step->Parent()) {
        const auto* tile = step->GetObject().Find<UIShopItemElementCurrencyWithMoney>();
        if (!tile) continue;
        const Asset<RProductData>& product = tile->ItemData().productData;
        return product ? std::optional(product->iapName) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Spender::Spender(Hands& hands, double budget)
    : Errand(hands), budget(budget), paidBefore(LtvManager::GetInstance().IapLifetimeRevenue()) {}

double Spender::Spent() const {
    return LtvManager::GetInstance().IapLifetimeRevenue() - paidBefore;
}

std::optional<std::size_t> Spender::DueBundle() const {
    // The bundles are bought in order, so what has been spent says which comes next.
    double total = 0;
    for (std::size_t bundle = 0; bundle < kBundles.size(); ++bundle) {
        const double price = PriceOf(kBundles[bundle]);
        if (price <= 0) return std::nullopt;
        total += price;
        if (total <= Spent() + kCent) continue;
        return total <= budget + kCent ? std::optional(bundle) : std::nullopt;
    }
    return std::nullopt;
}

Deed Spender::UsePanel() {
    if (!isBuying) return {};
    if (const Deed deed = Press("StoreSheet/Sheet/Buy")) {
        boughtAt = Time::Now(Clock::Unscaled);
        return deed;
    }
    // The sheet has gone and the store takes its moment to answer.
    if (Time::Now(Clock::Unscaled) - boughtAt < kStoreSeconds) {
        hands.Rest();
        return "waiting for the store";
    }
    const std::optional<std::size_t> bundle = DueBundle();
    if (!bundle || !hands.Button("Shop/Frame/Close")) {
        isBuying = false;
        return {};
    }
    for (const ScreenItem& item : hands.Seen()) {
        if (!item.pressable || item.path.find(kBundleTiles) == std::string::npos || !item.path.ends_with("/Buy") ||
            item.pixels.Height() <= kShownPixels || SoldBy(item) != kBundles[*bundle])
            continue;
        hands.Tap(item);
        return fmt::format("buying the {}", EnumName(kBundles[*bundle]));
    }
    if (!hands.ScrollToward("Bundles")) hands.Rest();
    return "looking for the bundles";
}

Deed Spender::Pursue() {
    if (*TutorialFlag::isTutorial || !DueBundle()) return {};
    if (const Deed deed = Press("ShopButton")) {
        isBuying = true;
        return deed;
    }
    return {};
}

}  // namespace zarv
