/*
 * Links the stat screen's buttons to its blocks through HUD events: the opener raises the opened
 * event, on which the menu updates each block, and the closer raises the closed one.
 */
#include "game/economy/stat_menu/stat_info_menu.h"

#include "engine/ui/button.h"
#include "game/app/events/hud_events.h"

namespace zarv {

void StatInfoMenu::Construct() {
    // Every block is initialised before the menu subscribes, so an opening event cannot update one
    // that is not yet built.
    for (const Ref<StatInfoLayoutBase>& layout : statInfoLayouts) layout->InitialiseLayout();
    EventManager::HUD::OnStatInfoOpened.Add(this, &StatInfoMenu::UpdateLayouts);
}

void StatInfoMenu::UpdateLayouts() {
    for (const Ref<StatInfoLayoutBase>& layout : statInfoLayouts) layout->UpdateLayout();
}

void StatInfoMenuOpener::OnEnable() {
    Require<Button>().OnClick.Add(this, [] { EventManager::HUD::OnStatInfoOpened.Invoke(); });
}

void StatInfoMenuOpener::OnDisable() {
    // Unlike Require in OnEnable, this lookup allows for the button being absent.
    if (Button* button = Find<Button>()) button->OnClick.RemoveAll(this);
}

void StatInfoMenuCloser::OnEnable() {
    Require<Button>().OnClick.Add(this, [] { EventManager::HUD::OnStatInfoClosed.Invoke(); });
}

void StatInfoMenuCloser::OnDisable() {
    if (Button* button = Find<Button>()) button->OnClick.RemoveAll(this);
}

}  // namespace zarv
