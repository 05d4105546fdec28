/*
 * Reads from the wallet which of the gate's keys the player holds, and counts them for the rest of
 * the site.
 */
#include "game/mainquest/statuegate/divozi_local_data.h"

#include <algorithm>

#include "game/buildings/frame/base_interaction.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/statuegate/divozi_graphic.h"
#include "game/mainquest/statuegate/divozi_hud.h"

namespace zarv {

void DivoziLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("graphic", graphic)("interaction", interaction);
}

void DivoziLocalData::ReadKeysFromWallet() {
    // Cleared first, so a second read does not double the list. Missing keys stay listed: with two
    // held, there are eight entries and a count of 2.
    statues.clear();
    for (const CurrencyType key : kStatueKeys) statues.push_back({key, EconomyManager::HasCurrency(key)});
    hasStatuesCount = static_cast<int>(std::ranges::count_if(statues, &DivoziStatues::hasStatue));
}

}  // namespace zarv
