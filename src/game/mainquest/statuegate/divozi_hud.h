#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/mainquest/statuegate/divozi_local_data.h"

namespace zarv {

/// One key in a list of the gate's keys.
class DivoziStatueUI : public RBehaviour {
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

/// What the gate's two canvases share: the list of keys, redrawn whenever the site sets itself up.
class DivoziCanvas : public BaseCanvas {
public:
    void Describe(Fields& fields) override;

    /// The data must outlive this.
    void Initialise(const DivoziLocalData& data) { localData = &data; }
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override { UpdateStatues(); }

protected:
    const DivoziLocalData* localData = nullptr;

private:
    virtual void ShowHeld(DivoziStatueUI& row) = 0;
    void UpdateStatues();

    std::vector<Ref<DivoziStatueUI>> stateUI;
};

/// The keys and the button that spring up at the keeper's feet.
class DivoziCanvasWorld : public DivoziCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &DivoziCanvasWorld::OnClick); }
    void OnDisable() override;

private:
    void ShowHeld(DivoziStatueUI& row) override;
    void OnClick();

    Ref<Button> button;
};

/// The keeper's panel, whose complete button finishes the main quest.
class DivoziCanvasSpace : public DivoziCanvas {
public:
    /// The player has left the panel by its exit button.
    static inline Event<> OnDivoziPanelClosed;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCanvas() override;

private:
    void ShowHeld(DivoziStatueUI& row) override { row.ShowHeld(""); }
    void UpdateUI();
    void CheckButton() { complete->GetObject().SetActive(localData->HasAll()); }
    void OnExitClick();
    void OnCompleteClick();

    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> fillImage;
    Ref<Text> fillText;
    Ref<Button> exit;
    Ref<Button> complete;
};

class DivoziHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }

    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void HideWorld() { world->GetObject().SetActive(false); }

    Ref<DivoziCanvasWorld> world;
    Ref<DivoziCanvasSpace> space;
};

}  // namespace zarv
