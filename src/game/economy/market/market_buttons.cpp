/*
 * Wires up two kinds of market button: a cheat that hides itself on enabling unless cheat mode is
 * on, and a pair of tabs that show one body and hide the other.
 */
#include "game/economy/market/market_buttons.h"

#include "engine/scene/bound_call.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

void BlackMarketCheatButton::DescribeOperations(Operations& operations) {
    operations("UpgradeBMarket", this, &BlackMarketCheatButton::UpgradeBMarket);
}

void BlackMarketCheatButton::OnEnable() {
    GetObject().SetActive(RemoteManager::IsInCheatMode());
}

void HydraMarketButtonController::Describe(Fields& fields) {
    fields("tentacleButton", tentacleButton)("clawButton", clawButton);
    fields("tentacleBody", tentacleBody)("clawBody", clawBody);
}

void HydraMarketButtonController::OnCreate() {
    // No tab is chosen here, so until the first click both bodies stay as the scene has them.
    tentacleButton->OnClick.Add(this, [this] { ShowTab(true); });
    clawButton->OnClick.Add(this, [this] { ShowTab(false); });
}

void HydraMarketButtonController::ShowTab(bool showsTentacles) {
    tentacleBody->SetActive(showsTentacles);
    clawBody->SetActive(!showsTentacles);
}

}  // namespace zarv
