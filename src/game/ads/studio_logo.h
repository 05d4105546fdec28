#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/ads/publisher_records.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The publisher's defaults for the splash.
struct QuillmorBrandingDefaults {
    static constexpr bool VantorLogoEnabledByDefault = true;
    static constexpr PublisherColor VantorBackgroundColor{0.188235f, 0.094118f, 0.403922f, 1.0f};
};

/// How the splash is dressed: whether the publisher's own mark shows beside the studio's, and on what colour.
struct LogoEditorSettingsModel {
    bool isVantorLogoEnabled = QuillmorBrandingDefaults::VantorLogoEnabledByDefault;
    PublisherColor backgroundColor = QuillmorBrandingDefaults::VantorBackgroundColor;

    void Describe(Fields& fields) {
        fields("isVantorLogoEnabled", isVantorLogoEnabled)("backgroundColor", backgroundColor);
    }
};

/// Puts the studio's logo on the first scene and dresses it from the splash's settings: the colour behind it, where the
/// logo sits, and whether the publisher's mark shows under it. Without the logo the canvas hides, and the rest is
/// still applied.
class QuillmorStudioLogoHelper : public RBehaviour {
public:
    static constexpr const char* LogTag = "QuillmorStudioLogoHelper";
    static constexpr const char* LogoEditorSettingsResourcePath = "QuillmorResources/LogoEditorSettings";
    static constexpr const char* StudioLogoResourcePath = "QuillmorResources/StudioLogo";
    static constexpr float AnchoredYVantorLogo = -60;
    static constexpr float AnchoredYCustomLogo = 0;

    void Describe(Fields& fields) override {
        fields("canvas", canvas)("logoImage", logoImage)("vantorLogo", vantorLogo)("background", background);
    }
    void OnEnable() override;

    /// The settings as shipped, or the publisher's defaults when they are missing or unreadable.
    static LogoEditorSettingsModel ReadSettings();

private:
    void ApplyBranding();

    Ref<Object> canvas;
    Ref<Image> logoImage;
    std::vector<Ref<Object>> vantorLogo;
    /// What the camera would clear to: this engine's cameras draw over a picture, so the colour goes on this one.
    Ref<Image> background;
};

}  // namespace zarv
