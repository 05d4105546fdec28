/*
 * Shows or hides a site's canvas, and raises the save event when asked to.
 */
#include "game/buildings/frame/base_canvas.h"

#include "game/app/events/game_events.h"

namespace zarv {

void BaseCanvas::SetView(bool value, bool isSave) {
    view->SetShown(value);
    if (isSave) EventManager::Game::OnSaveGameForAndroid.Invoke();
}

}  // namespace zarv
