#pragma once

#include "engine/ui/button.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Ends the shot of a hint camera. It sits on the hint's view.
class UIQuestHint : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("continueButton", continueButton); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    /// A death hides the view too. The camera must not be left waiting for a button that has gone.
    void OnViewHiding();

    Ref<Button> continueButton;

    bool isClosing = false;
};

}  // namespace zarv
