/*
 * Draws the farm's button and gauges from the shared data and opens the panel on a click.
 */
#include "game/buildings/farm/panels/farm_canvas_world.h"

#include "game/app/analytics/r_analytics.h"
#include "game/buildings/farm/panels/farm_hud.h"

namespace zarv {

namespace {

constexpr float kFullCircle = 360;

}  // namespace

void FarmCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("button", button)("icon", icon)("text", text);
    fields("fillRenderer", fillRenderer)("fillBackground", fillBackground);
    fields("fillImage", fillImage)("fillText", fillText);
}

void FarmCanvasWorld::InitialiseCanvas() {
    icon->SetSprite(_localData->configs->worldButtonIcon);
    text->SetText(_localData->configs->worldButtonText);
    // The gauge stays hidden until the first `Tick` has a value to show.
    fillBackground->SetActive(false);
}

void FarmCanvasWorld::Tick() {
    const float fullness = _localData->Fullness();
    fillBackground->SetActive(true);
    fillImage->SetFillAmount(fullness);
    // The arc takes the empty part: a store a quarter full gives 360 * 0.75 = 270, while the image
    // is filled to 0.25.
    fillRenderer->GetMaterial().SetFloat(Material::kArc, kFullCircle * (1 - fullness));
    fillText->SetText(_localData->StoreText(1));
}

void FarmCanvasWorld::OnClick() {
    _localData->hud->space->SetView(true, /*isSave=*/true);
    // The controller answers this by redrawing the HUD's canvases, so the opened panel shows
    // current values.
    _localData->OnWorldButtonClick.Invoke();
    RAnalytics::Upgrade::UpgradePanelOpened(_localData->configs->type);
}

}  // namespace zarv
