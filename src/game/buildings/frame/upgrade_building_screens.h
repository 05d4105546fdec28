#pragma once

#include "engine/ui/button.h"
#include "game/app/events/economy_events.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"

// The two displays of a building that sells upgrades on a screen of its own, such as the boss hunt's lodge and Rizid's
// den: the button that floats over it, lit while something can be bought, and the screen behind it. `Data` is the
// building's record: it tells `HasPurchasable()`, and its `hud->space` is the screen.
namespace zarv {

/// The button over the building. Content gives it its own icon and title, which the building's type describes.
template <class Data>
class UpgradeBuildingCanvasWorld : public BaseCanvas {
public:
    /// `data` belongs to the building's controller, which disposes of its screens before it goes.
    void Initialise(Data& data) {
        _localData = &data;
        button->OnClick.Add(this, [this] { OnClicked(); });
        EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
        EventManager::Economy::OnCurrencyDecreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    }
    void UpdateCanvas() override { hintIcon->SetActive(_localData->HasPurchasable()); }
    void Dispose() {
        button->OnClick.RemoveAll(this);
        EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
        EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    }

protected:
    /// Opens the screen, and saves.
    void OnClicked() {
        if (_localData->hud->space) _localData->hud->space->SetView(true, true);
    }

    Ref<Button> button;
    Ref<Object> hintIcon;
    Data* _localData = nullptr;
};

/// Holds the building's two displays and passes each call to the button and then to the screen, skipping one that
/// content leaves out.
template <class Data, class World, class Space>
class UpgradeBuildingHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }

    void Initialise(Data& localData) {
        if (world) world->Initialise(localData);
        if (space) space->Initialise(localData);
    }
    void InitialiseCanvas() override {
        if (world) world->InitialiseCanvas();
        if (space) space->InitialiseCanvas();
    }
    void UpdateCanvas() override {
        if (world) world->UpdateCanvas();
        if (space) space->UpdateCanvas();
    }
    void Dispose() {
        if (world) world->Dispose();
        if (space) space->Dispose();
    }

    Ref<World> world;
    Ref<Space> space;
};

}  // namespace zarv
