/*
 * Fills in one cost line as rich text, with the currency's sprite followed by the formatted
 * amount.
 */
#include "game/economy/panel/views/upgrade_ui_item_cost.h"

#include "engine/core/format.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void UpgradeUIItemCost::Describe(Fields& fields) {
    fields("costText", costText)("notEnoughColor", notEnoughColor)("enoughColor", enoughColor);
}

void UpgradeUIItemCost::LoadCost(CurrencyType code, double cost) {
    // The size tag closes before the amount, so it affects the sprite alone.
    constexpr std::string_view kCostPattern = "<size=26><sprite name={0}></size>{1}";
    costText->SetText(Format(kCostPattern, code, ToCurrencyFormat(cost, 2, 0)));
}

}  // namespace zarv
