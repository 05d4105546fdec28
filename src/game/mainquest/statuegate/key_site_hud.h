#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/statuegate/key_lookup.h"
#include "game/mainquest/statuegate/key_site_data.h"

// The two canvases of a statue opened by keys: the list that springs up at its feet, with the button that opens the
// panel, and the panel, whose complete button shows once every key is in. Each site names its own classes.
namespace zarv {

/// One key in a site's list.
class KeySiteStatueUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("type", type)("image", image)("text", text)("tick", tick); }

    /// Without a colour the text keeps the one that it has.
    void ShowHeld(const std::string& label, std::optional<Color> labelColor = {});
    void ShowMissing();

    CurrencyType type{};

private:
    void Draw(const std::string& label, Color tint, bool isHeld);

    Ref<Image> image;
    Ref<Text> text;
    /// Optional; shown while the key is held.
    Ref<Object> tick;
};

/// What a site's two canvases share: the list of keys, redrawn whenever the site sets itself up.
template <class Site>
class KeySiteCanvas : public BaseCanvas {
public:
    void Describe(Fields& fields) override {
        BaseCanvas::Describe(fields);
        fields("stateUI", stateUI);
    }

    /// The data must outlive this.
    void Initialise(const KeySiteData<Site>& data) { _localData = &data; }
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override {
        for (const KeySiteStatue& statue : _localData->statues) {
            KeySiteStatueUI& row = DisplayOfKey(stateUI, statue.type);
            statue.hasStatue ? ShowHeld(row) : row.ShowMissing();
        }
    }

protected:
    const KeySiteData<Site>* _localData = nullptr;

private:
    virtual void ShowHeld(KeySiteStatueUI& row) = 0;

    std::vector<Ref<KeySiteStatueUI>> stateUI;
};

/// The keys and the button that spring up at the statue's feet.
template <class Site>
class KeySiteCanvasWorld : public KeySiteCanvas<Site> {
public:
    void Describe(Fields& fields) override {
        KeySiteCanvas<Site>::Describe(fields);
        fields("button", button);
    }
    void OnEnable() override { button->OnClick.Add(this, &KeySiteCanvasWorld::OnClick); }
    void OnDisable() override {
        if (button) button->OnClick.RemoveAll(this);
    }

private:
    void ShowHeld(KeySiteStatueUI& row) override { row.ShowHeld("1", Color{0, 1, 0, 1}); }
    void OnClick() { this->_localData->hud->space->SetView(true, /*isSave=*/true); }

    Ref<Button> button;
};

/// The statue's panel. Its complete button hides the world's list and ends the interaction; what else it does is
/// the site's own.
template <class Site>
class KeySiteCanvasSpace : public KeySiteCanvas<Site> {
public:
    void Describe(Fields& fields) override {
        KeySiteCanvas<Site>::Describe(fields);
        fields("title", title)("description", description)("fillImage", fillImage)("fillText", fillText);
        fields("exit", exit)("complete", complete);
    }
    void OnEnable() override {
        exit->OnClick.Add(this, &KeySiteCanvasSpace::OnExitClick);
        complete->OnClick.Add(this, &KeySiteCanvasSpace::OnCompleteClick);
    }
    void OnDisable() override {
        for (const Ref<Button>& button : {exit, complete}) {
            if (button) button->OnClick.RemoveAll(this);
        }
    }
    void UpdateCanvas() override {
        KeySiteCanvas<Site>::UpdateCanvas();
        const KeySiteData<Site>& data = *this->_localData;
        title->SetText(data.configs->title);
        description->SetText(data.configs->description);
        const std::size_t needed = data.statues.size();
        fillImage->SetFillAmount(static_cast<float>(data.hasStatuesCount) / static_cast<float>(needed));
        fillText->SetText(fmt::format("{0}/{1}", data.hasStatuesCount, needed));
        complete->GetObject().SetActive(data.HasAll());
    }

protected:
    /// After the panel has closed by its exit button.
    virtual void OnExited() {}
    /// After the panel has closed by its complete button, before the list is put away.
    virtual void OnCompleted() = 0;

private:
    void ShowHeld(KeySiteStatueUI& row) override { row.ShowHeld(""); }
    void OnExitClick() {
        this->SetView(false, /*isSave=*/true);
        OnExited();
    }
    void OnCompleteClick() {
        this->SetView(false, /*isSave=*/true);
        OnCompleted();
        this->_localData->interaction->Inactivate();
        this->_localData->hud->world->GetObject().SetActive(false);
    }

    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> fillImage;
    Ref<Text> fillText;
    Ref<Button> exit;
    Ref<Button> complete;
};

template <class Site>
class KeySiteHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }

    void InitialiseCanvas() override {
        world->InitialiseCanvas();
        space->InitialiseCanvas();
    }
    void UpdateCanvas() override {
        world->UpdateCanvas();
        space->UpdateCanvas();
    }

    Ref<KeySiteCanvasWorld<Site>> world;
    Ref<KeySiteCanvasSpace<Site>> space;
};

}  // namespace zarv
