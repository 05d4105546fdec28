/*
 * Writes single price parts into a row's slots and gathers the currencies of several prices into
 * one list without repeats.
 */
#include "game/economy/panel/upgrade_row.h"

#include <algorithm>

#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void UpgradeRowPrice::ShowPart(UICurrencyElement& slot, const CurrencyAmount& part) {
    if (slot.icon) slot.icon->SetSprite(CurrencyManager::GetIconByType(part.currencyType));
    slot.amount->SetText(ToCurrencyFormat(part.currencyValue, 2, 0));
    slot.amount->SetColor(EconomyManager::GetCurrencyColor(part.currencyType, part.currencyValue));
}

void AddDistinctCurrencies(std::vector<CurrencyType>& into, const std::vector<CurrencyAmount>& price) {
    for (const CurrencyAmount& part : price) {
        // The search also covers what this loop has just added, so a currency named twice goes in
        // once: {A} with the price B, A, B becomes {A, B}.
        if (std::ranges::count(into, part.currencyType) == 0) into.push_back(part.currencyType);
    }
}

void AddDistinctCurrencies(std::vector<CurrencyType>& into, const std::vector<CurrencyType>& types) {
    for (const CurrencyType type : types) {
        if (std::ranges::count(into, type) == 0) into.push_back(type);
    }
}

}  // namespace zarv
