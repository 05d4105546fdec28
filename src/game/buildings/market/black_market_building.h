#pragma once

#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_canvas.h"
#include "game/economy/market/b_market_upgrade_core.h"

namespace zarv {

class BlackMarketController : public InteractableBase {};

/// The stall, which grows grander with each level of its market.
class BlackMarketGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void ShowLevel(int level);

    Ref<BMarketUpgradeCore> upgradeCore;
    /// What each level-up adds.
    std::vector<Ref<Object>> levelParts;
};

/// A market is open from the start.
class BlackMarketInteraction : public BaseInteraction {
public:
    void OnStart() override;
};

/// Reports each opening of a market's panel.
class BMarketUpgradePanelRAnalytics : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<BMarketUpgradeCore> blackMarketUpgradeCore;
    Ref<InteractableCanvasSpace> spaceCanvas;
};

}  // namespace zarv
