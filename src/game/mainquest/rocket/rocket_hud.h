/*
 * Declares the rocket's sign and the HUD that passes canvas calls on to it. The controller first
 * gives the sign its local data, then asks for a first drawing and later for updates, and a press
 * of the button travels back to it through the event in that data.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/mainquest/rocket/rocket_local_data.h"

namespace zarv {

/// The sign at the rocket: how many modules are in and, once all are, the button that ends the main quest.
class RocketCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { completedButton->OnClick.Add(this, &RocketCanvasWorld::OnCompletedClick); }
    void OnDisable() override;

    void Initialise(const RocketLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override { UpdateUI(); }
    void UpdateCanvas() override { UpdateUI(); }

private:
    void UpdateUI();
    // The data is const here, but OnCompleted is a reference in it, so the event can still be
    // raised.
    void OnCompletedClick() { _localData->OnCompleted.Invoke(); }

    Ref<Image> currencyImage;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Object> fillBackground;
    Ref<Image> fillImage;
    Ref<Text> amountText;
    Ref<Button> completedButton;

    // Borrowed from the controller, not owned. It has to be set before the first drawing, as
    // UpdateUI does not test it.
    const RocketLocalData* _localData = nullptr;
};

class RocketHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world); }

    void InitialiseCanvas() override { world->InitialiseCanvas(); }
    void UpdateCanvas() override { world->UpdateCanvas(); }

    Ref<RocketCanvasWorld> world;
};

}  // namespace zarv
