/*
 * Drives the level-up button's movement from the button's own status event. Enabling subscribes
 * and then reads the status once, because the event tells only of later changes; disabling undoes
 * both.
 */
#pragma once

#include "game/app/widgets/manual_button_movement.h"
#include "game/economy/market/b_market_views.h"

namespace zarv {

/// Keeps the market's level-up button moving for as long as the level is affordable.
class BMarketButtonMovement : public ManualButtonMovement {
public:
    void Describe(Fields& fields) override {
        ManualButtonMovement::Describe(fields);
        fields("levelUpButton", levelUpButton);
    }

    void OnEnable() override {
        levelUpButton->OnLevelUpButtonStatusChanged.Add(this, &BMarketButtonMovement::Follow);
        Follow(levelUpButton->IsLevelUpButtonActive());
    }

    void OnDisable() override {
        // The button may be gone by now, but the movement is reset either way.
        if (levelUpButton) levelUpButton->OnLevelUpButtonStatusChanged.RemoveAll(this);
        Reset();
    }

private:
    void Follow(bool isUsable) { isUsable ? PlayTween() : Reset(); }

    Ref<BMarketUpgradeLevelUpButton> levelUpButton;
};

}  // namespace zarv
