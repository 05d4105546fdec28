#pragma once

#include <memory>
#include <string>

#include "game/vocabulary/quest.h"

namespace zarv {

/// A site that takes what the player owns of a currency when the creature arrives. It is a component on the object
/// of the site's trigger.
class IQuestMan {
public:
    virtual ~IQuestMan() = default;

    /// What it is collecting now, or null.
    virtual std::shared_ptr<QuestNeed> Need() const = 0;
    virtual void Deposit(double amount) = 0;
    /// Sets the amount handed in, for a need that is shown and not spent.
    virtual void SetDepositDirectly(double amount) = 0;
    /// The quest's name, which is the source of the wallet's change.
    virtual std::string GetQuestNameLibrary() const = 0;
};

}  // namespace zarv
