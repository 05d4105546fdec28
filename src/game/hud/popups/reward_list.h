#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/reward_collected_type.h"

namespace zarv {

class CollectionUpdater;

/// One currency of a reward.
class UIGlobalInfoElement : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("icon", icon)("amount", amount); }

    void Show(const CurrencyAmount& reward);

private:
    Ref<Image> icon;
    Ref<Text> amount;
};

/// The pooled elements that a reward pop-up has on show.
class RewardList {
public:
    static constexpr int kColumns = 3;

    /// In place of what it showed before. They pop in one after another.
    void Show(const std::vector<CurrencyAmount>& currencies, const Template& element, Transform& parent);
    void Clear();

private:
    std::vector<Ref<Object>> elements;
};

/// Whether there is anything to show: at least one entry, and none without a currency.
bool IsShowableReward(const std::vector<CurrencyAmount>& currencies);
/// Flies a handful of icons of each currency from the creature to the HUD. It pays nothing.
void FlyRewardToHud(const std::vector<CurrencyAmount>& currencies, CollectionUpdater& collectionUpdater);
/// A reward of the type `None` is not reported.
void ReportRewardCollected(RewardCollectedType type, const std::string& source);

}  // namespace zarv
