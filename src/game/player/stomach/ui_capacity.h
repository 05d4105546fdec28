#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

/// One row of the stomach's display.
class UICollectedCurrency : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("icon", icon)("amount", amount); }

    CurrencyType type{};
    Ref<Image> icon;
    Ref<Text> amount;
};

/// The stomach on the heads-up display: a bar, a row for each currency carried, and why a catch was refused.
class UICapacity : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();

private:
    void OnCapacityUpdated(const std::vector<CurrencyAmount>& drops, int usedCapacity);
    void OnToggleFullCapacity(bool isOn) { fullMark->SetActive(isOn); }
    void OnNoSpace(bool needsUpgrade);
    void OnStatUpdated(StatName stat);

    void RemoveRowsOtherThan(const std::vector<CurrencyAmount>& drops);
    UICollectedCurrency& RowOf(CurrencyType type);
    void ReloadCapacityTextAndImage();
    void HideNoSpace();
    /// Takes the no-space message down once the stomach has more room than before, after an upgrade or a sale.
    void HideNoSpaceOnMoreRoomThan(int roomBefore);

    Ref<Image> capacityFillImage;
    Ref<Text> capacityText;
    Ref<Object> noSpaceGo;
    Ref<Object> noSpaceIcon;
    Ref<Text> noSpaceText;
    /// Under the message, while the stomach still has some room: how much, against what the refused catch needs.
    Ref<Text> noSpaceRoomText;
    Ref<Object> fullMark;
    Template rowTemplate;
    Ref<Transform> currencyUIContainer;

    std::vector<Ref<UICollectedCurrency>> collectedCurrencies;
    int maxCapacity = 0;
    /// Counts the no-space messages put up, so that an earlier one's timer never takes down a later one.
    int noSpaceShown = 0;
    int currentCapacity = 0;
};

}  // namespace zarv
