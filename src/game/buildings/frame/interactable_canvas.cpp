/*
 * Shows and hides the canvases of a site, raising an event with each change, and connects their
 * buttons; the world canvas also follows the creature's arrival and departure.
 */
#include "game/buildings/frame/interactable_canvas.h"

namespace zarv {

void BaseInteractableCanvas::SetView(bool visibility) {
    view->SetShown(visibility);
    (visibility ? OnShow : OnHide).Invoke();
}

void InteractableCanvasSpace::Describe(Fields& fields) {
    BaseInteractableCanvas::Describe(fields);
    fields("exitButton", exitButton);
}

void InteractableCanvasSpace::OnCreate() {
    BaseInteractableCanvas::OnCreate();
    exitButton->OnClick.Add(this, &InteractableCanvasSpace::OnExitClick);
}

void InteractableCanvasWorld::Describe(Fields& fields) {
    BaseInteractableCanvas::Describe(fields);
    fields("spaceShowButton", spaceShowButton)("space", space);
}

void InteractableCanvasWorld::OnCreate() {
    BaseInteractableCanvas::OnCreate();
    spaceShowButton->OnClick.Add(this, &InteractableCanvasWorld::OnClickShow);
    // These events carry no value, so the lambdas supply the one `SetView` needs: true on arrival,
    // false on leaving.
    interactableBase->OnShow.Add(this, [this] { SetView(true); });
    interactableBase->OnHide.Add(this, [this] { SetView(false); });
}

}  // namespace zarv
