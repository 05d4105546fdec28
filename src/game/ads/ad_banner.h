#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"
#include "platform/ads/ad_mediation.h"

namespace zarv {

/// The strip at the foot of the screen where the local ad network's banner shows. It sits in the HUD's banner slot,
/// and while a banner shows it lifts the HUD above itself, so that nothing of the game is drawn under it. When the
/// remote switch `plarvok_banner_enabled` is on, it asks for a banner as soon as the banner rules allow one.
class AdBanner : public RBehaviour, public BannerScreen {
public:
    void Describe(Fields& fields) override {
        fields("view", view)("background", background)("caption", caption)("button", button)("height", height);
    }
    void OnCreate() override;
    void OnStart() override { Run(AskForBanner()); }
    void OnDestroy() override;

    bool ShowBanner(const AdShowing& showing, std::string_view backgroundColour,
                    std::function<void()> clicked) override;
    void HideBanner() override;
    bool IsShowing() const { return showing; }
    /// The height it keeps free at the foot of the HUD, in reference units.
    float Height() const { return height; }

private:
    Task<> AskForBanner();
    void LiftHud(float by);

    Ref<UiView> view;
    Ref<Image> background;
    Ref<Text> caption;
    Ref<Button> button;
    float height = 150;

    bool showing = false;
    std::function<void()> onClicked;
};

}  // namespace zarv
