#pragma once

#include "game/buildings/converter/panels/converter_canvas_space.h"
#include "game/buildings/converter/panels/converter_canvas_world.h"
#include "game/buildings/frame/base_hud.h"

namespace zarv {

/// The converter's three displays. After each refresh it tells the game the converter's state.
class ConverterHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space)("spaceWarning", spaceWarning); }

    void Initialise(ConverterLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    /// Each second of a batch.
    void UpdateTimer();

    Ref<ConverterCanvasWorld> world;
    Ref<ConverterCanvasSpace> space;
    Ref<ConverterCanvasSpaceWarning> spaceWarning;

private:
    void RaiseStateChanged() const;

    ConverterLocalData* _localData = nullptr;
};

}  // namespace zarv
