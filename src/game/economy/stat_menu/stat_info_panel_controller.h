#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The stat screen's two tabs. They are siblings, and the open one is drawn over the other. It starts on the fish.
class StatInfoPanelController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void OpenTab(Image& opened, Image& closed) const;

    Color buttonActiveColor;
    Color buttonInactiveColor;
    Ref<Button> statsButton;
    Ref<Button> fishButton;
    Ref<Image> statsPanel;
    Ref<Image> fishPanel;
};

}  // namespace zarv
