/*
 * Works the sites near the creature in two halves. `Pursue` swims to a factory or exchanger worth
 * a visit and presses the button on it; once a panel is open, `UsePanel` works it one press per
 * call and then closes it. `hasTraded` joins the halves: `Trade` clears it on the way, and
 * `UsePanel` sets it at the first look at the offers.
 */
#include "driver/autoplayer/farmer.h"

#include "game/buildings/exchanger/exchanger.h"
#include "game/buildings/farmfactory/farm_factory.h"
#include "game/buildings/farmfactory/panels/farm_building.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

/// Farther than this is another area's business.
constexpr float kNearby = 60;
constexpr float kAtTheCounter = 1.2F;
/// What is held beyond this many prices of an offer is spare.
constexpr double kSpareTimes = 3;

/// Whether that button stands on this site, and not on a neighbour's within sight.
bool IsOn(const ScreenItem* button, const Component& site) {
    // Climbs from the button through its parents. With no button the loop never runs, so the
    // answer is false.
    for (const Transform* part = button ? &button->object->GetTransform() : nullptr; part; part = part->Parent()) {
        if (part == &site.GetTransform()) return true;
    }
    return false;
}

bool IsNearby(const Component& site) {
    return FlatDistance(PlayerController::GetAgentPosition(), site.GetTransform().Position()) < kNearby;
}

bool IsWorthAVisit(const FarmFactory& factory) {
    return factory.OnRunning() &&
           std::ranges::any_of(factory.Currencies(), [](const Ref<DefaultFarmCurrency>& product) {
               // Doubling avoids a division: with room for 40, a product counts from 20 on. One
               // such product is enough.
               return product && product->HasProduct() &&
                      product->RData->currentProduction * 2 >= product->Remote.maximumProduction;
           });
}

/// An offer that leaves enough of what it takes, for a currency that the player is short of. Fish bones buy nothing
/// down here, so all of them are spare.
bool IsWorthTrading(const ExchangerSettings& offer) {
    // For an offer of 10 against 5, the player must hold 30 and have fewer than 5 of the other
    // currency; if it takes fish bones, holding 10 will do.
    const double spareTimes = offer.from == CurrencyType::c_fishbone ? 1 : kSpareTimes;
    return EconomyManager::GetCurrencyAmount(offer.from) >= spareTimes * offer.fromValue &&
           EconomyManager::GetCurrencyAmount(offer.to) < offer.toValue;
}

}  // namespace

Deed Farmer::UsePanel() {
    // The close button doubles as the sign that the panel is open. Closing comes last, when
    // neither collect button could be pressed.
    if (hands.Button("FactoryPanel/Close")) {
        if (const Deed deed = Press("FactoryPanel/CollectAll")) return deed;
        if (const Deed deed = Press("FactoryPanel/ProductRow/Collect")) return deed;
        return Press("FactoryPanel/Close");
    }
    if (hands.Button("ExchangerPanel/Close")) {
        // The flag is set even if no offer can be pressed, so the next call goes straight to
        // closing.
        if (!std::exchange(hasTraded, true)) {
            for (const ExchangerBase* exchanger : FindAllInScenes<ExchangerBase>()) {
                const auto& offers = exchanger->LocalData().configs->exchangerSettingsList;
                for (std::size_t index = 0; index < offers.size(); ++index) {
                    if (!IsWorthTrading(offers[index])) continue;
                    // Buttons count from 1, so the offer at index 0 is `Offer1`.
                    if (const Deed deed = Press(fmt::format("ExchangerPanel/Offer{}/Trade", index + 1))) return deed;
                }
            }
        }
        return Press("ExchangerPanel/Close");
    }
    return {};
}

Deed Farmer::Pursue() {
    if (const Deed deed = Collect()) return deed;
    return Trade();
}

Deed Farmer::Collect() {
    for (const FarmFactory* factory : FindAllInScenes<FarmFactory>()) {
        const auto* site = factory->GetObject().FindInChildren<FarmBuilding>();
        if (!site || !IsNearby(*site) || !IsWorthAVisit(*factory)) continue;
        // Until the button found belongs to this site, the creature keeps swimming toward it.
        if (IsOn(hands.Button("Site/WorldButton/Button"), *site)) return Press("Site/WorldButton/Button");
        hands.SwimToward(site->GetTransform().Position(), kAtTheCounter);
        return "collecting at a factory";
    }
    return {};
}

Deed Farmer::Trade() {
    for (ExchangerBase* exchanger : FindAllInScenes<ExchangerBase>()) {
        if (!IsNearby(*exchanger)) continue;
        if (!std::ranges::any_of(exchanger->LocalData().configs->exchangerSettingsList, IsWorthTrading)) continue;
        // Cleared before the button is pressed, or the panel would be closed without a trade on
        // every visit after the first.
        hasTraded = false;
        if (IsOn(hands.Button("Exchanger/WorldButton/Button"), *exchanger))
            return Press("Exchanger/WorldButton/Button");
        hands.SwimToward(exchanger->GetTransform().Position(), kAtTheCounter);
        return "trading at the exchanger";
    }
    return {};
}

}  // namespace zarv
