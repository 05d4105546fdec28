#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scrollbar.h"
#include "game/buildings/frame/base_hud.h"
#include "game/mainquest/rocket/control_panel_canvas_space.h"

namespace zarv {

/// The button at a control panel, which opens its screen.
class ControlPanelCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &ControlPanelCanvasWorld::OnClick); }
    void OnDisable() override;

    void Initialise(ControlPanelLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override {}
    void UpdateCanvas() override {}

private:
    void OnClick();

    Ref<Button> button;

    ControlPanelLocalData* _localData = nullptr;
};

/// The words over the shot of a panel that has just been repaired.
class ControlPanelCanvasSpaceMessage : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { continueButton->OnClick.Add(this, &ControlPanelCanvasSpaceMessage::OnContinueClick); }
    void OnDisable() override;

    void Initialise(ControlPanelLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override {}
    void UpdateCanvas() override {}

    void Activate() { SetView(true, false); }
    void Inactivate() { SetView(false, false); }

private:
    void OnContinueClick() { _localData->OnMessageButtonClick.Invoke(); }

    Ref<Button> continueButton;

    ControlPanelLocalData* _localData = nullptr;
};

/// The three canvases of a control panel.
class ControlPanelHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override;

    void Initialise(ControlPanelLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    /// Runs the list from its top down to the current sub-quest.
    void Scroll();

    Ref<ControlPanelCanvasWorld> world;
    Ref<ControlPanelCanvasSpace> space;
    Ref<ControlPanelCanvasSpaceMessage> message;

private:
    Ref<Scrollbar> scrollbar;

    const ControlPanelLocalData* _localData = nullptr;
    Tween scrollTween;
};

}  // namespace zarv
