#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/converter/converter.h"
#include "game/economy/panel/upgrade_row.h"

namespace zarv {

/// A row of the converter's upgrade list: it sells the next level of one line.
class ConverterUIUpgradeElement : public RBehaviour {
public:
    struct LayoutUpgrade {
        Ref<Image> icon;
        Ref<Image> titleIcon;
        Ref<Text> title;
        Ref<Text> description;
        Ref<Text> progress;

        void Describe(Fields& fields) {
            fields("icon", icon)("titleIcon", titleIcon)("title", title)("description", description);
            fields("progress", progress);
        }
    };

    using LayoutCost = UpgradeRowPrice;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(ConverterLocalData& data);
    void InitialiseLayout();
    void UpdateLayout();
    void UpdateDescription();
    void UpdateCost();

    bool IsPurchaseAvailable() const;
    bool HasMaxLevel() const { return Level() >= GetMaxLevel(); }
    /// The top level; 0 for a line that the converter does not have.
    int GetMaxLevel() const;
    /// What the next level is paid in, in the price's order; nothing at the top level.
    std::vector<CurrencyType> CurrentPurchaseCurrencies() const;
    /// Pays the next level, raises the line and tells the converter.
    void Purchase();
    void IncreaseLevel();

    ConverterUpgradeType type{};

private:
    int Level() const { return _localData->GetUpgradeLevel(type); }
    ConverterUpgradeSettings Current() const { return ConverterHelper::GetCurrentSettings(*_upgradeConfigs, Level()); }

    LayoutUpgrade upgrade;
    LayoutCost cost;
    /// Shown when a price has more than one part.
    Ref<Object> othersCurrencyParent;

    const ConverterUpgradeConfigs* _upgradeConfigs = nullptr;
    ConverterLocalData* _localData = nullptr;
};

/// The list of a converter's upgrade lines. Which rows show depends on the building's level-up.
class ConverterUIUpgradeLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("uiUpgradeElements", uiUpgradeElements); }

    void Initialise(ConverterLocalData& data);
    void InitialiseLayout();
    void UpdateLayout();
    void CheckShowable();
    const std::vector<Ref<ConverterUIUpgradeElement>>& GetUpgradeElements() const { return uiUpgradeElements; }

private:
    std::vector<Ref<ConverterUIUpgradeElement>> uiUpgradeElements;
    ConverterLocalData* _localData = nullptr;
};

}  // namespace zarv
