#pragma once

#include "engine/ui/button.h"
#include "game/buildings/farm/farm_local_data.h"
#include "game/buildings/frame/base_canvas.h"

namespace zarv {

/// Introduces the first farm when it has risen. Closing it gives the camera back.
class FarmCanvasHintSpace : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { continueButton->OnClick.Add(this, &FarmCanvasHintSpace::Hide); }
    void OnDisable() override { continueButton->OnClick.Remove(this, &FarmCanvasHintSpace::Hide); }

    void Initialise(FarmLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override {}
    void UpdateCanvas() override {}
    void Hide();

private:
    Ref<Button> continueButton;
    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
