/*
 * Goes through a price in order, with the same forgiving test that payments use, and shows a toast
 * for the first cost that is not covered.
 */
#include "game/economy/wallet/missing_currency.h"

#include <fmt/format.h>

#include "game/app/widgets/info_text.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void SayWhatIsMissing(const std::vector<CurrencyAmount>& price) {
    for (const CurrencyAmount& cost : price) {
        if (EconomyManager::HasEnoughCurrency(cost.currencyType, cost.currencyValue)) continue;
        InfoText::ShowInfo(fmt::format("Not enough <sprite name={}>: {} of {}", EnumName(cost.currencyType),
                                       ToCurrencyFormat(EconomyManager::GetCurrencyAmount(cost.currencyType)),
                                       ToCurrencyFormat(cost.currencyValue)),
                           true);
        // One toast per call: with two currencies short, only the one listed earlier is named.
        return;
    }
}

}  // namespace zarv
