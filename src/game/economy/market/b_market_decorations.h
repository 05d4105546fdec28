#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/market/b_market_stats.h"

namespace zarv {

/// How much of all that the market has offered so far has been bought.
class BMarketProgressUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<BMarketUpgradeCore> bMarketCore;
    Ref<Image> progressFillImage;
    Ref<Text> progressText;
    Ref<Text> percentageText;
};

/// Tells what the market's next level will bring.
class BMarketLevelUpStatBonusUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { UpdateText(); }

private:
    void UpdateText();

    Ref<BMarketUpgradeCore> upgradeCore;
    Ref<BMarketLevelUpStatBonus> statBonusData;
    Ref<Text> descriptionText;
};

/// On each purchase an arrow lights up, and then gives what it points at a punch.
class BMarketUpgradeAnimation : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { upgradeLevelUpCore->OnItemUpgraded.Add(this, &BMarketUpgradeAnimation::Play); }

private:
    void Play();

    Ref<BMarketUpgradeCore> upgradeLevelUpCore;
    Ref<Image> arrowIcon;
    Ref<Transform> punchContainer;
    Vec3 punchScale{0.25f};
    Tween activeTween;
};

}  // namespace zarv
