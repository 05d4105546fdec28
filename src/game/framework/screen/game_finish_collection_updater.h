#pragma once

#include "engine/ui/text.h"
#include "game/framework/singleton.h"

namespace zarv {

/// Shows a reward, then counts it down while icons scatter and fly to the wallet.
class GameFinishCollectionUpdater : public Singleton<GameFinishCollectionUpdater> {
public:
    void Describe(Fields& fields) override;

    void UpdateCollectionText(int newAmount);
    /// The icons rest at their way points for `delay`. `onComplete` is given the amount.
    void UpdateCollection(float delay, std::function<void(int)> onComplete);

private:
    void FlyIcon(RectTransform& wayPoint, float delay);

    Template uiObjectPrefab;
    Ref<RectTransform> startPositionFrom;
    Ref<RectTransform> finalPositionToGo;
    /// One icon passes through each.
    std::vector<Ref<RectTransform>> rectTransforms;
    Ref<Text> textCoin;
    int currentAmount = 0;
    int amount = 0;
};

}  // namespace zarv
