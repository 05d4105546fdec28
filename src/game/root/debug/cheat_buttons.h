#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/hud/views/click_handler.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/zone_types.h"

namespace zarv {

/// Adds an amount of one currency to the wallet.
class CheatCurrencyButton : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("currencyType", currencyType)("txtAmount", _txtAmount)("txtCurrencyName", _txtCurrencyName)(
            "imgIcon", _imgIcon)("amount", _amount);
    }
    void OnDestroy() override;

    /// Takes the button, sets the amount (one of a quest item), and shows the amount, icon and name. Called again,
    /// it answers the click still once.
    void Init();
    /// Shows the amount and name again, for a currency given since.
    void SetName();
    void SetCurrency(CurrencyType type) { currencyType = type; }
    CurrencyType Currency() const { return currencyType; }
    double Amount() const { return _amount; }
    void Click();

private:
    CurrencyType currencyType{};
    Ref<Button> _button;
    Ref<Text> _txtAmount;
    Ref<Text> _txtCurrencyName;
    Ref<Image> _imgIcon;
    double _amount = 10'000;
};

/// Sets the game's speed.
class CheatGameSpeedButton : public ClickHandler {
public:
    void Describe(Fields& fields) override { fields("gameSpeed", gameSpeed); }

private:
    void OnClick() override;

    float gameSpeed = 1;
};

/// Hides the whole HUD, and the menu's own button but for its frame, so a tester can see the world alone.
class CheatHideMenu : public ClickHandler {
public:
    void Describe(Fields& fields) override {
        fields("cheatButtonImage", CheatButtonImage)("buttonText", buttonText)("type", type);
    }
    void HideUnhideCheatMenu();
    bool IsHiding() const { return isHiding; }

    /// Its first child is what hides with it.
    Ref<Image> CheatButtonImage;

private:
    void OnClick() override { HideUnhideCheatMenu(); }

    Ref<Text> buttonText;
    bool isHiding = false;
    ZoneTypes type = ZoneTypes::Default;
};

/// Kills the creature, to see what follows.
class KillRespawnButton : public ClickHandler {
private:
    void OnClick() override;
};

/// A grid for laying out a level in an editor; the running game draws nothing of it.
class GridDebug : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("gridSize", gridSize)("cellSize", cellSize); }

private:
    int gridSize = 40;
    float cellSize = 1;
};

}  // namespace zarv
