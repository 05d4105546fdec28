#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/progression/tutorial/tutorial_manager.h"

namespace zarv {

struct TutorialPrompt {
    TutorialState step{};
    Ref<UiView> view;

    void Describe(Fields& fields) { fields("step", step)("view", view); }
};

/// Tells the player what the tutorial's current step asks for, and how near the gate is to opening. The cards share
/// one place, so they take turns: the next comes in once the last has gone.
class TutorialPrompts : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(TutorialManager& tutorial);
    void OnUpdate() override;

private:
    void OnStepBegan(TutorialState step);
    void ShowCargo();

    std::vector<TutorialPrompt> prompts;
    /// The card of the current step, while another still leaves.
    Ref<UiView> waiting;
    Ref<Image> cargoFill;
    Ref<Text> cargoText;
};

}  // namespace zarv
