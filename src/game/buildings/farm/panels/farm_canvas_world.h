#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/farm/farm_local_data.h"
#include "game/buildings/frame/base_canvas.h"

namespace zarv {

/// The button at a farm, and the gauges that show how full its store is.
class FarmCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &FarmCanvasWorld::OnClick); }
    void OnDisable() override { button->OnClick.Remove(this, &FarmCanvasWorld::OnClick); }

    void Initialise(FarmLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override;
    void UpdateCanvas() override {}
    void Tick();

private:
    void OnClick();

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> text;
    /// The ring over the roof.
    Ref<SpriteRenderer> fillRenderer;
    Ref<Object> fillBackground;
    Ref<Image> fillImage;
    Ref<Text> fillText;

    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
