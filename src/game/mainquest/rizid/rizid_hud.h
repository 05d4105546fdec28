#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/mainquest/rizid/rizid_local_data.h"
#include "game/persistence/repositories/r_data_main_quest.h"

namespace zarv {

/// One key in a list of Rizid's keys.
class RizidStatueUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("type", type)("image", image)("text", text); }

    /// Without a colour the text keeps the one that it has.
    void ShowHeld(const std::string& label, std::optional<Color> labelColor = {});
    void ShowMissing();

    CurrencyType type{};

private:
    void Draw(const std::string& label, Color tint, float alpha);

    Ref<Image> image;
    Ref<Text> text;
};

/// What Rizid's two canvases share: the list of keys.
class RizidCanvas : public BaseCanvas {
public:
    void Describe(Fields& fields) override;

    /// The data must outlive this.
    void Initialise(const RizidLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override { UpdateStatues(); }

protected:
    const RizidLocalData* _localData = nullptr;

private:
    virtual void ShowHeld(RizidStatueUI& row) = 0;
    void UpdateStatues();

    std::vector<Ref<RizidStatueUI>> stateUI;
};

class RizidCanvasWorld : public RizidCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &RizidCanvasWorld::OnClick); }
    void OnDisable() override;

private:
    void ShowHeld(RizidStatueUI& row) override;
    void OnClick();

    Ref<Button> button;
};

/// Rizid's panel, whose complete button frees him.
class RizidCanvasSpace : public RizidCanvas {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& dataMainQuest) { _dataMainQuest = dataMainQuest; }
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCanvas() override;

private:
    void ShowHeld(RizidStatueUI& row) override { row.ShowHeld(""); }
    void OnExitClick() { SetView(false, /*isSave=*/true); }
    void OnCompleteClick();

    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> fillImage;
    Ref<Text> fillText;
    Ref<Button> exit;
    Ref<Button> complete;
    Ref<RDataMainQuest> _dataMainQuest;
};

class RizidHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }

    void InitialiseCanvas() override;
    void UpdateCanvas() override;

    Ref<RizidCanvasWorld> world;
    Ref<RizidCanvasSpace> space;
};

}  // namespace zarv
