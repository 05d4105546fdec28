#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/ui_view.h"
#include "game/app/widgets/collection_updater.h"
#include "game/hud/popups/reward_list.h"

namespace zarv {

/// The reward pop-up that `EventManager::HUD::OnCurrencyGlobalInfo` raises. It only displays: the caller pays, before
/// it asks or in its callback. That callback runs exactly once, even when a newer reward takes the pop-up over.
class UIGlobalInfo : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SetiaPurchaseParticle(bool shown);

private:
    struct Reward {
        std::vector<CurrencyAmount> currencies;
        Action onComplete;
        RewardCollectedType type{};
        std::string source;
    };

    void OnRewardGiven(const std::vector<CurrencyAmount>& currencies, const Action& onComplete,
                       RewardCollectedType type, const std::string& source);
    void SettleUncollected();
    void OnCollectClick();

    Ref<Object> iAPurchaseParticle;
    Ref<RectTransform> content;
    Ref<UiView> view;
    Ref<Button> collectButton;
    Ref<Transform> uiCurrencyElementParent;
    Template uiGlobalInfoElementPrefab;
    Ref<CollectionUpdater> collectionUpdater;

    std::optional<Reward> uncollected;
    RewardList list;
};

}  // namespace zarv
