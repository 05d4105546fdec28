#pragma once

#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// One display of a site: the button over the building, or a panel. It starts hidden.
class BaseCanvas : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("view", view); }
    void OnCreate() override { view->HideInstantly(); }

    /// Fills in the texts and icons that never change.
    virtual void InitialiseCanvas() = 0;
    /// Refreshes what follows the site's state.
    virtual void UpdateCanvas() = 0;

    /// Shows or hides it with its animation; `isSave` also asks for the game to be saved.
    void SetView(bool value, bool isSave);

    Ref<UiView> view;
};

}  // namespace zarv
