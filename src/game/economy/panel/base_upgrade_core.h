/*
 * Keeps an upgrade panel's levels in the save data and works out the rest from them and the
 * configuration. Reads clamp the stored item levels; changes go through `UpgradeItemLevel` and
 * `LevelUp`, which both change, save, recount and then announce. Listeners therefore find the
 * totals and needed currencies up to date. A derived class supplies loading, saving and a price
 * multiplier, and calls `Initialize` before the totals are read.
 */
#pragma once

#include "game/economy/panel/upgrade_core_roles.h"
#include "game/economy/panel/upgrade_save.h"
#include "game/economy/wallet/price.h"

namespace zarv {

/// The state and the rules of an upgrade panel: its items are bought level by level, and once all are at their
/// maximum the panel itself can rise, which opens the next tables and further items.
template <class TUpgradeConfig, class TUpgradeType = TUpgradeConfig::Type>
class BaseUpgradeCore : public UpgradeSave<TUpgradeType>, public IUpgradeCore<TUpgradeType> {
public:
    using Type = TUpgradeType;

    void Describe(Fields& fields) override { fields("configuration", configuration); }

    const TUpgradeConfig& Configuration() const { return *configuration; }
    std::string GetTitle() const final { return configuration->Title(); }

    int Level() const final { return this->upgradeSaveData.Level; }
    int MaxPanelLevel() const final { return configuration->MaxPanelLevel(); }
    int SumOfMaxLevels() const final { return sumOfMaxLevels; }
    int SumOfCurrentLevels() const final { return sumOfCurrentLevels; }

    double GetCalculatedPrice(double price) const final { return MultipliedPrice(price, GetPriceMultiplier()); }
    const UpgradeLevelUpData* GetPanelLevelUpData(int level) const final {
        return configuration->GetPanelLevelUpData(level);
    }
    Sprite GetLevelUpIcon(int level) const final { return configuration->GetLevelUpIcon(level); }
    Sprite GetLockIcon(int lockLevel) const final { return configuration->GetLockIcon(lockLevel); }

    int GetUpgradeCount() const final { return configuration->GetUpgradeItemsCount(); }

    int FillUpgradeItemsNonAlloc(std::span<const UpgradeItemData<Type>*> buffer) const final {
        const int count = std::min(GetUpgradeCount(), static_cast<int>(buffer.size()));
        // The pointers lead into the configuration and own nothing. Items beyond the buffer's size
        // are left out, and the count returned says how many entries were filled.
        for (int i = 0; i < count; ++i) buffer[i] = &configuration->Items()[i];
        return count;
    }

    int FillNeededCurrencies(std::span<CurrencyType> buffer) const final {
        const std::size_t count = std::min(neededCurrencies.size(), buffer.size());
        std::copy_n(neededCurrencies.begin(), count, buffer.begin());
        return static_cast<int>(count);
    }

    int GetUpgradeItemLevel(Type type) const final {
        const auto stored = this->upgradeSaveData.Upgrades.find(type);
        if (stored == this->upgradeSaveData.Upgrades.end()) return 0;
        // The maximum is that of the current panel level, so a stored 7 reads as 5 where the table
        // ends at 5. An item that was never stored reads as 0.
        return std::clamp(stored->second, 0, configuration->GetMaxUpgradeLevel(Level(), type));
    }

    /// What the item is worth now.
    double GetUpgradeValue(Type type) const {
        return configuration->GetUpgradeValue(type, Level(), GetUpgradeItemLevel(type));
    }

    void UpgradeItemLevel(Type type) final {
        // Takes no payment and tests no maximum; both are up to the caller. The step starts from
        // the clamped level, so it can store at most one above the maximum.
        this->upgradeSaveData.SetUpgradeLevel(type, GetUpgradeItemLevel(type) + 1);
        this->SaveData();
        Recount();
        this->OnItemUpgraded.Invoke(type);
    }

    bool LevelUp() final {
        ++this->upgradeSaveData.Level;
        // Item levels count within one panel level, so each starts again from 0. The levels of
        // finished tables still count, through `Recount`.
        for (auto& [type, level] : this->upgradeSaveData.Upgrades) level = 0;
        this->SaveData();
        Recount();
        this->OnLevelUp.Invoke(Level());
        return true;
    }

protected:
    /// Call it once, when whatever `OnLoadData` needs has arrived.
    void Initialize() {
        this->LoadData();
        // The totals depend on the loaded levels, so they can't be worked out earlier.
        Recount();
    }

    virtual double GetPriceMultiplier() const { return 1; }

private:
    void Recount() {
        sumOfMaxLevels = 0;
        sumOfCurrentLevels = 0;
        for (const auto& item : configuration->Items()) {
            const Type type = item.UpgradeType();
            sumOfMaxLevels += configuration->GetSumOfUpgradeLevels(Level(), type);
            // Adds the full tables of earlier panel levels to the progress in this one. With
            // tables of 3 and 5 levels, an item at level 2 on panel level 1 counts 3 + 2 = 5 out
            // of 3 + 5 = 8. On panel level 0 the first term asks for level -1, which has to count
            // as nothing.
            sumOfCurrentLevels += configuration->GetSumOfUpgradeLevels(Level() - 1, type) + GetUpgradeItemLevel(type);
        }
        RefreshNeededCurrencies();
    }

    void RefreshNeededCurrencies() {
        neededCurrencies.clear();
        const bool isComplete = sumOfCurrentLevels >= sumOfMaxLevels;
        // Everything is bought and the panel can't rise, so no currency is of use any more.
        if (isComplete && this->IsPanelLevelMaxed()) return;

        for (const auto& item : configuration->Items()) {
            const UpdateSettings* row = item.TryGetUpgradeData(Level(), GetUpgradeItemLevel(item.UpgradeType()));
            // An item without a row for its present level has nothing more to buy and adds no
            // currency.
            if (row) NoteAsNeeded(row->currencies);
        }
        // The level-up cost matters only once all items are finished. The return above has ruled
        // out the top level, so the configuration must have level-up data for each level below it.
        if (isComplete) NoteAsNeeded(GetPanelLevelUpData(Level())->AmountsForLevelUps());
    }

    void NoteAsNeeded(const std::vector<CurrencyAmount>& costs) {
        for (const CurrencyAmount& cost : costs) {
            // Each currency is listed once, in the order first met, so two items that cost the
            // same currency give one entry.
            if (std::ranges::count(neededCurrencies, cost.currencyType) == 0)
                neededCurrencies.push_back(cost.currencyType);
        }
    }

    Asset<TUpgradeConfig> configuration;
    // This and the two members below are derived from the levels and hold only after `Recount`,
    // which must follow any change to a level.
    int sumOfMaxLevels = 0;
    int sumOfCurrentLevels = 0;
    std::vector<CurrencyType> neededCurrencies;
};

}  // namespace zarv
