#pragma once

#include "game/buildings/frame/base_camera.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/mainquest/rocket/control_panel_local_data.h"

namespace zarv {

/// The mark over a control panel, and its broken or repaired look.
class ControlPanelGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;

    void Initialise(const ControlPanelLocalData& data);
    void UpdateMark();
    void UpdateGraphic();

private:
    Ref<Object> brokeGraphic;
    Ref<Object> fixedGraphic;

    const ControlPanelLocalData* _localData = nullptr;
};

/// Presents the panel when its repair is finished.
class ControlPanelCamera : public BaseCamera {};

}  // namespace zarv
