/*
 * Switches parts of the HUD on or off by comparing the player's showing level with thresholds read
 * from `RemoteManager`. Four parts are judged at construction and again at each level-up heard
 * while enabled; the market button also depends on the store and is judged only at level-ups.
 */
#include "game/hud/views/remote_view_handler.h"

#include "game/app/events/player_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/hud/views/store_flags.h"

namespace zarv {
namespace {

// The threshold itself counts as reached: a part set to open at 3 shows at 3.
bool HasReached(int shownLevel) {
    return ExperienceManager::GetShowingLevel() >= shownLevel;
}

void SetShown(Ref<Object> element, bool shown) {
    if (element) element->SetActive(shown);
}

}  // namespace

void RemoteViewHandler::Describe(Fields& fields) {
    fields("mailBox", mailBox)("marketButton", marketButton)("healthBar", healthBar);
    fields("currencyButton", currencyButton)("shellBlueBar", shellBlueBar);
}

void RemoteViewHandler::Construct() {
    // Starts hidden whatever the level, since `ShowUnlocked` does not cover it.
    SetShown(marketButton, false);
    ShowUnlocked();
}

void RemoteViewHandler::OnEnable() {
    EventManager::Player::OnLevelIncreased.Add(this, &RemoteViewHandler::OnLevelIncreased);
}

void RemoteViewHandler::OnDisable() {
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
}

// Sets each part both ways, so one whose level is not reached is hidden and not merely left as it
// was.
void RemoteViewHandler::ShowUnlocked() {
    SetShown(mailBox, HasReached(RemoteManager::GetRuntimeEventOpenLevel()));
    SetShown(healthBar, HasReached(RemoteManager::GetHealthBarOpenLevel()));
    SetShown(currencyButton, HasReached(RemoteManager::GetCurrencyButtonOpenLevel()));
    SetShown(shellBlueBar, HasReached(RemoteManager::GetShellBlueBarOpenLevel()));
}

void RemoteViewHandler::OnLevelIncreased() {
    ShowUnlocked();
    // Both conditions must hold, so a level-up that comes before the store is initialized keeps
    // the button hidden.
    SetShown(marketButton, *StoreFlags::isInitialized && HasReached(RemoteManager::GetShopOpenLevel()));
}

}  // namespace zarv
