/*
 * Writes a currency amount into a text, either as one line of a price or as a running count in the
 * world.
 */
#include "game/economy/currency_ui/ui_currency_element.h"

#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

// {0} takes the currency type and {1} the formatted price, so the text's sprites have to be named
// as the type is formatted.
constexpr std::string_view kCostPattern = "<size=26><sprite name={0}></size>{1}";

}  // namespace

void UICurrencyElement::Describe(Fields& fields) {
    fields("icon", icon)("amount", amount)("enoughColor", enoughColor)("notEnoughColor", notEnoughColor);
}

void UICurrencyElement::SetCurrency(const CurrencyAmount& cost) {
    const std::string price = ToCurrencyFormat(cost.currencyValue, 2, 0);
    if (icon) icon->SetSprite(CurrencyManager::GetIconByType(cost.currencyType));
    amount->SetText(icon ? price : fmt::format(kCostPattern, cost.currencyType, price));
}

void UICurrencyElementSprite::SetAmount(double amount) {
    // The plain number is kept because `AddAmount` adds to it.
    currentAmount = amount;
    txtAmount->SetText(ToCurrencyFormat(amount));
}

}  // namespace zarv
