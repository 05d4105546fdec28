#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "game/vocabulary/currency_amount.h"

// An item's view as its button and its lock see it; they never meet the core.
namespace zarv {

class IUpgradeUIItemState {
public:
    /// The item has been redrawn.
    Event<> OnRefresh;

    /// Nothing else may be asked before this is true.
    virtual bool HasData() const = 0;
    virtual bool IsLocked() const = 0;

protected:
    virtual ~IUpgradeUIItemState() = default;
};

class IUpgradeUIItem : public virtual IUpgradeUIItemState {
public:
    /// The configured costs of the next level. Returns how many it wrote.
    virtual int FillUpgradeCostsNonAlloc(std::span<CurrencyAmountStruct> buffer) const = 0;
    virtual double GetCalculatedPrice(double price) const = 0;
    virtual int GetUpgradeItemLevel() const = 0;
    virtual int GetUpgradeMaxLevel() const = 0;
    virtual void UpgradeItem() = 0;
};

class IUpgradeUIItemLock : public virtual IUpgradeUIItemState {
public:
    virtual int GetLockLevel() const = 0;
    virtual Sprite GetLockIcon() const = 0;
};

}  // namespace zarv
