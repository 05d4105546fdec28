/*
 * Groups a farm's three canvases behind one HUD object. Initialise hands the farm's data to each
 * of them, so it comes before UpdateCanvas and Tick, which take no data themselves.
 */
#pragma once

#include "game/buildings/farm/panels/farm_canvas_hint_space.h"
#include "game/buildings/farm/panels/farm_canvas_space.h"
#include "game/buildings/farm/panels/farm_canvas_world.h"
#include "game/buildings/frame/base_hud.h"

namespace zarv {

class FarmHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space)("hintSpace", hintSpace); }

    void Initialise(FarmLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    /// Refreshes only what shows the store.
    void Tick();

    Ref<FarmCanvasWorld> world;
    Ref<FarmCanvasSpace> space;
    Ref<FarmCanvasHintSpace> hintSpace;
};

}  // namespace zarv
