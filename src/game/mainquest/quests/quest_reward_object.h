#pragma once

#include "game/vocabulary/currency_type.h"

namespace zarv {

/// A key, stone or drone that a quest giver brings into the world. It is a component on its template's root.
class IQuestRewardObject {
public:
    /// Sets off for its site from where the giver has put it. It pays nothing: the giver credits the reward.
    virtual void Launch(CurrencyType reward) = 0;

protected:
    virtual ~IQuestRewardObject() = default;
};

}  // namespace zarv
