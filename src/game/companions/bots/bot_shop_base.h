#pragma once

#include "engine/injection/resolver.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_view.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/companions/bots/bot_shop_configs.h"

namespace zarv {

class BotController;
class BotShopHUD;
class BotShopInteraction;
class UIBotUpgrade;

/// The parts of one bot shop, which each part is handed at the shop's creation.
struct BotShopLocalData {
    /// Where the shop's bots come out.
    Ref<Transform> botSpawnPoint;
    bool showComponents = false;
    Ref<BotShopHUD> hud;
    Ref<BotShopInteraction> interaction;

    void Describe(Fields& fields) {
        fields("botSpawnPoint", botSpawnPoint)("showComponents", showComponents)("hud", hud)("interaction",
                                                                                             interaction);
    }
    void Clear() {}
};

/// A part of a bot shop.
class BotShopComponent : public RBehaviour {
public:
    virtual void Initialise(BotShopLocalData& data) { _localData = &data; }
    void Clear() {}

protected:
    BotShopLocalData* _localData = nullptr;
};

/// The button over the shop while the creature is at it; it opens the screen.
class BotShopCanvasWorld : public BotShopComponent {
public:
    void Describe(Fields& fields) override { fields("view", view)("button", button); }
    void OnEnable() override { button->OnClick.Add(this, &BotShopCanvasWorld::OnClick); }
    void OnDisable() override { button->OnClick.Remove(this, &BotShopCanvasWorld::OnClick); }

    void SetView(bool visible) { visible ? view->Show() : view->Hide(); }
    void UpdateCurrencies() {}

private:
    void OnClick();

    Ref<UiView> view;
    Ref<Button> button;
};

/// The shop's five rows.
class BotShopCanvasScreen : public BotShopComponent {
public:
    void Describe(Fields& fields) override { fields("exitButton", exitButton)("spaceView", spaceView); }
    void OnCreate() override { spaceView->HideInstantly(); }
    void OnEnable() override { exitButton->OnClick.Add(this, &BotShopCanvasScreen::OnExit); }
    void OnDisable() override { exitButton->OnClick.Remove(this, &BotShopCanvasScreen::OnExit); }

    /// Hands each row under the view the shop's sea.
    void InitialiseRows(BotShopArea area);
    void SetView(bool visible) { visible ? spaceView->Show() : spaceView->Hide(); }
    bool IsShown() const { return spaceView->IsShown(); }
    BotShopArea Area() const { return _area; }
    const std::vector<Ref<UIBotUpgrade>>& Rows() const { return uiUpgrades; }

private:
    void OnExit();

    Ref<Button> exitButton;
    Ref<UiView> spaceView;
    std::vector<Ref<UIBotUpgrade>> uiUpgrades;
    BotShopArea _area = BotShopArea::CoralSea;
};

class BotShopHUD : public BotShopComponent {
public:
    void Describe(Fields& fields) override { fields("world", world)("screen", screen); }
    void Initialise(BotShopLocalData& data) override;

    Ref<BotShopCanvasWorld> world;
    Ref<BotShopCanvasScreen> screen;
};

/// The shop's reach, and the ring on the ground that shows it.
class BotShopInteraction : public BotShopComponent {
public:
    void Describe(Fields& fields) override { fields("coll", coll)("detectorIndicator", detectorIndicator); }
    void OnStart() override;

    void Activate() { coll->SetEnabled(true); }
    void Inactivate() { coll->SetEnabled(false); }

private:
    Ref<SphereCollider> coll;
    Ref<Object> detectorIndicator;
};

/// A shop in one sea where the player buys bots and their upgrades, and where the bots of that sea come out.
class BotShopBase : public InteractableBase {
public:
    void Describe(Fields& fields) override { fields("localData", localData)("area", area); }
    void Construct(Resolver& container) { resolver = container; }
    void OnCreate() override;

    void Show() override;
    void Hide() override;

    /// A bot of that template at the spawn point, injected and started in this sea.
    BotController& CreateBot(const Template& source);

    BotShopLocalData localData;
    BotShopArea area = BotShopArea::CoralSea;

private:
    /// The rows read the saved levels, which are at hand once the game is up.
    Task<> InitialiseRowsOnceUp();

    Ref<Resolver> resolver;
};

}  // namespace zarv
