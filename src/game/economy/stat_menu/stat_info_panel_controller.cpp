/*
 * Switches between the stats and fish tabs by reordering and recolouring the two panels and making
 * only the closed tab's button pressable. Both buttons and the initial selection go through
 * OpenTab, so the three always agree.
 */
#include "game/economy/stat_menu/stat_info_panel_controller.h"

namespace zarv {

void StatInfoPanelController::Describe(Fields& fields) {
    fields("buttonActiveColor", buttonActiveColor)("buttonInactiveColor", buttonInactiveColor);
    fields("statsButton", statsButton)("fishButton", fishButton)("statsPanel", statsPanel)("fishPanel", fishPanel);
}

void StatInfoPanelController::OnCreate() {
    statsButton->OnClick.Add(this, [this] { OpenTab(*statsPanel, *fishPanel); });
    fishButton->OnClick.Add(this, [this] { OpenTab(*fishPanel, *statsPanel); });
    OpenTab(*fishPanel, *statsPanel);
}

void StatInfoPanelController::OpenTab(Image& opened, Image& closed) const {
    closed.GetTransform().SetSiblingIndex(0);
    closed.SetColor(buttonInactiveColor);
    opened.GetTransform().SetSiblingIndex(1);
    // Opening the fish panel makes this false, which enables the stats button and disables the
    // fish one.
    opened.SetColor(buttonActiveColor);
    // The open tab is chosen already: only the other one is there to be pressed.
    const bool statsOpen = &opened == statsPanel.Get();
    statsButton->SetInteractable(!statsOpen);
    fishButton->SetInteractable(statsOpen);
}

}  // namespace zarv
