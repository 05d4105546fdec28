#pragma once

#include "engine/ui/button.h"
#include "engine/ui/ui_view.h"
#include "game/buildings/frame/interactable_base.h"

namespace zarv {

/// A display for a site that needs no logic of its own on it. It starts hidden and never asks for a save.
class BaseInteractableCanvas : public Component {
public:
    Event<> OnShow;
    Event<> OnHide;

    void Describe(Fields& fields) override { fields("interactableBase", interactableBase)("view", view); }
    void OnCreate() override { view->HideInstantly(); }

    void SetView(bool visibility);

protected:
    BaseInteractableCanvas() = default;

    Ref<InteractableBase> interactableBase;
    Ref<UiView> view;
};

/// A panel with an exit button.
class InteractableCanvasSpace : public BaseInteractableCanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void OnExitClick() { SetView(false); }

private:
    Ref<Button> exitButton;
};

/// The button over a building. It comes and goes with its site, and opens the site's panel.
class InteractableCanvasWorld : public BaseInteractableCanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void OnClickShow() { space->SetView(true); }

private:
    Ref<Button> spaceShowButton;
    Ref<InteractableCanvasSpace> space;
};

}  // namespace zarv
