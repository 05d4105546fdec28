/*
 * Holds the player's mails as one list, each with an id, a claimed flag and any number of rewards.
 * Describe passes the box and every mail in it to Fields.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// One mail and the reward it holds.
struct MailBoxData {
    int Id = 0;
    bool IsClaimed = false;
    std::vector<CurrencyAmount> Rewards{};
    // Empty when the mail has no title of its own.
    std::optional<std::string> rewardInfo{};  ///< The title.

    void Describe(Fields& fields) {
        fields("Id", Id)("IsClaimed", IsClaimed)("Rewards", Rewards)("rewardInfo", rewardInfo);
    }
};

struct MailBox {
    std::vector<MailBoxData> MailBoxDatas{};

    void Describe(Fields& fields) { fields("MailBoxDatas", MailBoxDatas); }
};

}  // namespace zarv
