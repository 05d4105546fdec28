/*
 * Credits one module for a panel that is completed while the wallet holds less than one, then
 * announces it. With the module back in the wallet, a repeated call does nothing.
 */
#include "game/mainquest/rocket/control_panel_check_completed_correctly.h"

#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/rocket/control_panel_controller.h"

namespace zarv {

void ControlPanelCheckCompletedCorrectly::CompensateCurrencyIfMissing(const ControlPanelController& panel) const {
    if (!panel.DidCompleted() || EconomyManager::GetCurrencyAmount(panel.Type()) >= 1) return;
    EconomyManager::IncreaseCurrency(panel.Type(), 1, EnumName(QuestNameLibrary::MainQuest_Rocket));
    OnControlPanelCurrencyCompensated.Invoke();
}

}  // namespace zarv
