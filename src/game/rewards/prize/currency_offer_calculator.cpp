/*
 * Works out the amounts of eight rewarded offers from remote factor lists. ReadRemote fills one
 * list per row of kRows once the system is running, and a lookup then multiplies the offer's base
 * amount by the factor for the level.
 */
#include "game/rewards/prize/currency_offer_calculator.h"

#include <algorithm>

#include "game/app/remote/remote_manager.h"

namespace zarv {

// A row's position here is also its index in `multipliers`, so both arrays must keep the same
// length.
const std::array<CurrencyOfferCalculator::Row, 8> CurrencyOfferCalculator::kRows{{
    {OfferName::BottlePurple_Rewarded, &RemoteManager::GetPurpleBottleOfferRemote},
    {OfferName::BottleTurquoise_Rewarded, &RemoteManager::GetTurquoiseBottleOfferRemote},
    {OfferName::BottleWhite_Rewarded, &RemoteManager::GetWhiteBottleOfferRemote},
    {OfferName::BottleRed_Rewarded, &RemoteManager::GetRedBottleOfferRemote},
    {OfferName::EssenceGreen_Rewarded, &RemoteManager::GetGreenEssenceOfferRemote},
    {OfferName::EssenceRed_Rewarded, &RemoteManager::GetRedEssenceOfferRemote},
    {OfferName::EssencePurple_Rewarded, &RemoteManager::GetPurpleEssenceOfferRemote},
    {OfferName::Bomb_Rewarded, &RemoteManager::GetBombOfferRemote},
}};

void CurrencyOfferCalculator::OnCreate() {
    *instance = this;
    Run(ReadRemote());
}

void CurrencyOfferCalculator::OnDestroy() {
    // Clears the pointer only if it still names this object, so a newer instance is left in place.
    if (instance->Get() == this) *instance = nullptr;
}

Task<> CurrencyOfferCalculator::ReadRemote() {
    co_await WaitForSystemUpAndRunning();
    for (std::size_t i = 0; i < kRows.size(); ++i) multipliers[i] = kRows[i].read();
}

double CurrencyOfferCalculator::GetCalculatedOfferByType(OfferName name, int level) const {
    const auto row = std::ranges::find(kRows, name, &Row::offer);
    if (row == kRows.end()) return -1;
    return CalculatedAmount(OfferSO::GetOfferAmountByOfferName(name), multipliers[std::size_t(row - kRows.begin())],
                            level);
}

double CurrencyOfferCalculator::CalculatedAmount(double base, const std::vector<float>& factors, int level) {
    // Also the answer for a known offer whose list has not been read yet.
    if (factors.empty()) return -1;
    const int last = int(factors.size()) - 1;
    // With base 10 and factors 1, 1.5 and 2, level 7 is held to index 2 and gives 20, and level -1
    // gives 10.
    return base * double(factors[std::size_t(std::clamp(level, 0, last))]);
}

}  // namespace zarv
