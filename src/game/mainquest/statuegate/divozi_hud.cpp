/*
 * Turns the panel's completion into the event that finishes the quest.
 */
#include "game/mainquest/statuegate/divozi_hud.h"

#include "game/app/events/base_events.h"

namespace zarv {

void DivoziCanvasSpace::OnCompleted() {
    EventManager::Base::OnDivoziCompleted.Invoke();
}

}  // namespace zarv
