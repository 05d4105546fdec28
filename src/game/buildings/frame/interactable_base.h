#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"
#include "game/player/interaction/interactable.h"

namespace zarv {

/// The controller of a site: shown when the creature comes within its reach and hidden when it leaves. It sits on the
/// object of the site's trigger. Visits are not counted, so each arrival shows it again.
class InteractableBase : public RBehaviour, public IInteractableBase {
public:
    Event<> OnShow;
    Event<> OnHide;

    void Show() override { OnShow.Invoke(); }
    void Hide() override { OnHide.Invoke(); }
};

}  // namespace zarv
