/*
 * Brings the site's list of key statues in line with the wallet and counts the keys held.
 */
#include "game/mainquest/rizid/rizid_local_data.h"

#include <algorithm>

#include "game/buildings/frame/base_interaction.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/rizid/rizid_graphic.h"
#include "game/mainquest/rizid/rizid_hud.h"

namespace zarv {

void RizidLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("graphic", graphic)("interaction", interaction);
}

void RizidLocalData::ReadKeysFromWallet() {
    for (const CurrencyType key : kRizidKeys) {
        const bool present = EconomyManager::HasCurrency(key);
        const auto found = std::ranges::find(statues, key, &RizidStatues::type);
        // A key already listed is updated in place, so repeated reads add no duplicates. From an
        // empty list, with only the blue and red keys owned, seven entries result and the count is
        // 2.
        if (found == statues.end()) {
            statues.push_back({key, present});
        } else {
            found->hasStatue = present;
        }
    }
    hasStatuesCount = static_cast<int>(std::ranges::count_if(statues, &RizidStatues::hasStatue));
}

}  // namespace zarv
