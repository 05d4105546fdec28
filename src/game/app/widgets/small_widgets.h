#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/app/levels/level_system.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// Switches its object off as it starts.
class StartCloser : public Component {
public:
    void OnStart() override { GetObject().SetActive(false); }
};

/// Writes the number of the current sea into the text on its object.
class LevelText : public Component {
public:
    void Construct(ILevelSystem& levels);
    void UpdateText();

private:
    Ref<ILevelSystem> levelSystem;
};

/// Shows the coins earned on the success screen.
class SuccessLogic : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("text_EarnedCoin", earnedCoinText)("earnedCoin", earnedCoin); }
    void Construct() { ReloadEarnedCoin(); }
    void ReloadEarnedCoin() { earnedCoinText->SetText(std::to_string(earnedCoin)); }

private:
    Ref<Text> earnedCoinText;
    int earnedCoin = 0;
};

/// Keeps an offer's decline button hidden until something shows it.
class NoThanksUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("noThanksButton", noThanksButton); }
    void OnCreate() override { HideButton(); }
    void OnDisable() override { HideButton(); }

private:
    void HideButton();

    Ref<Object> noThanksButton;
};

/// Marks a label as that of a currency. It keeps the text that content gave it: the HUD's own bars show the amounts.
class CurrencyText : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyType", currencyType); }

    CurrencyType currencyType{};
};

}  // namespace zarv
