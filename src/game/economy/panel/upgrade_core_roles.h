#pragma once

#include "engine/core/event.h"
#include "game/economy/panel/upgrade_config.h"

// An upgrade panel's core as each of its views sees it. A `Fill` operation writes as much as fits into the caller's
// buffer and returns how much that was.
namespace zarv {

template <class TUpgradeType>
class IUpgradeCoreState {
public:
    /// Both are raised once the change is saved. The first carries the new panel level.
    Event<int> OnLevelUp;
    Event<TUpgradeType> OnItemUpgraded;

    /// The panel's level, counted from 0.
    virtual int Level() const = 0;
    /// What is to be paid for a configured price.
    virtual double GetCalculatedPrice(double price) const = 0;

protected:
    virtual ~IUpgradeCoreState() = default;
};

template <class TUpgradeType>
class IUpgradeCoreUpgrading : public virtual IUpgradeCoreState<TUpgradeType> {
public:
    virtual int GetUpgradeCount() const = 0;
    virtual int FillUpgradeItemsNonAlloc(std::span<const UpgradeItemData<TUpgradeType>*> buffer) const = 0;
    /// Within the current panel level.
    virtual int GetUpgradeItemLevel(TUpgradeType type) const = 0;
    /// Checks nothing and takes no payment: that is the caller's business.
    virtual void UpgradeItemLevel(TUpgradeType type) = 0;
    virtual Sprite GetLockIcon(int lockLevel) const = 0;
};

template <class TUpgradeType>
class IUpgradeCoreLevelUp : public virtual IUpgradeCoreState<TUpgradeType> {
public:
    virtual int MaxPanelLevel() const = 0;
    bool IsPanelLevelMaxed() const { return this->Level() >= MaxPanelLevel(); }

    /// Purchases possible and made, over all panel levels so far. The panel is complete when they are equal.
    virtual int SumOfMaxLevels() const = 0;
    virtual int SumOfCurrentLevels() const = 0;
    /// From 0 to 1; 0 while there is nothing to buy.
    float Progress() const {
        if (SumOfMaxLevels() == 0) return 0;
        return std::clamp(static_cast<float>(SumOfCurrentLevels()) / static_cast<float>(SumOfMaxLevels()), 0.f, 1.f);
    }

    /// Starts every item again from 0 on the next level's tables. Checks nothing and takes no payment.
    virtual bool LevelUp() = 0;
    virtual Sprite GetLevelUpIcon(int level) const = 0;
    /// Null for a level that cannot be left.
    virtual const UpgradeLevelUpData* GetPanelLevelUpData(int level) const = 0;
};

template <class TUpgradeType>
class IUpgradeCoreCurrency : public virtual IUpgradeCoreState<TUpgradeType> {
public:
    /// The currencies that the next purchases need, in the order in which the panel first asks for them.
    virtual int FillNeededCurrencies(std::span<CurrencyType> buffer) const = 0;
};

class IUpgradeCoreHeader {
public:
    virtual std::string GetTitle() const = 0;

protected:
    virtual ~IUpgradeCoreHeader() = default;
};

template <class TUpgradeType>
class IUpgradeCore : public IUpgradeCoreUpgrading<TUpgradeType>,
                     public IUpgradeCoreLevelUp<TUpgradeType>,
                     public IUpgradeCoreCurrency<TUpgradeType>,
                     public IUpgradeCoreHeader {};

}  // namespace zarv
