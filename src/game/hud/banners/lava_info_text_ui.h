#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/lava_info_type.h"

namespace zarv {

struct LavaInfoColorSetting {
    LavaInfoType lavaInfoType{};
    Color infoColor;

    void Describe(Fields& fields) { fields("lavaInfoType", lavaInfoType)("infoColor", infoColor); }
};

/// What the heat says: warnings as a banner, and the creature's lost strength on a panel that slides up and back.
class LavaInfoTextUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void RunAreaChangeName(const std::string& text, LavaInfoType type);

private:
    void ShowBanner(const std::string& text, LavaInfoType type);
    void RaisePanel(const std::string& text);

    Ref<Text> areaNameText;
    /// Fades the banner; world labels keep off it while it is not wholly faded.
    Ref<CanvasGroup> warning;
    Ref<RectTransform> lavaInfoPanel;
    Ref<Text> lavaInfoPanelText;
    std::vector<LavaInfoColorSetting> infoColorSettings;
    Color defaultColor;
    /// Where the panel rests, taken once: a message that comes while it is up must not leave it there.
    float panelRestY = 0;
};

}  // namespace zarv
