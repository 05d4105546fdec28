/*
 * Shows or hides the splash canvas and dresses it when the component is enabled. OnEnable sets the
 * logo sprite and then calls ApplyBranding, which reads the JSON settings afresh through
 * ReadSettings and sets the background colour, the logo's height and the visibility of the extra
 * marks. Settings that are missing, empty or malformed give way to the defaults and do not stop
 * the branding.
 */
#include "game/ads/studio_logo.h"

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"
#include "engine/ui/rect_transform.h"

namespace zarv {

namespace {

constexpr std::string_view kSettingsFile = "QuillmorResources/LogoEditorSettings.json";

}  // namespace

void QuillmorStudioLogoHelper::OnEnable() {
    // ApplyBranding dereferences logoImage with no check of its own, so this return has to stay
    // ahead of it.
    if (!canvas || !logoImage) {
        Log::Error("{}: Canvas or logoImage reference is missing.", LogTag);
        return;
    }
    const Sprite logo(StudioLogoResourcePath);
    if (!logo.Exists()) {
        Log::Warning("{}: StudioLogo not found at Resources/{} — hiding canvas.", LogTag, StudioLogoResourcePath);
        canvas->SetActive(false);
    } else {
        logoImage->SetSprite(logo);
        canvas->SetActive(true);
        Log::Info("{}: StudioLogo loaded. Applying branding from LogoEditorSettings.", LogTag);
    }
    ApplyBranding();
}

LogoEditorSettingsModel QuillmorStudioLogoHelper::ReadSettings() {
    LogoEditorSettingsModel settings;
    if (!Content::Locate(kSettingsFile)) {
        Log::Info("{}: The settings {} are missing; the defaults are used.", LogTag, LogoEditorSettingsResourcePath);
        return settings;
    }
    const std::string text = Content::ReadText(kSettingsFile);
    if (Trim(text).empty()) {
        Log::Info("{}: The settings {} are empty; the defaults are used.", LogTag, LogoEditorSettingsResourcePath);
        return settings;
    }
    try {
        FillFromJson(text, settings);
    } catch (const FormatError& error) {
        Log::Error("{}: Failed to parse LogoEditorSettings: {}", LogTag, error.what());
        // The parse may have filled some fields before it threw, so a fresh model is returned in
        // place of a half-filled one.
        return {};
    }
    return settings;
}

void QuillmorStudioLogoHelper::ApplyBranding() {
    const LogoEditorSettingsModel settings = ReadSettings();
    if (background) {
        // With the publisher's mark on, its fixed colour wins and the backgroundColor of the
        // settings is ignored.
        background->SetColor(settings.isVantorLogoEnabled ? QuillmorBrandingDefaults::VantorBackgroundColor.ToColor()
                                                          : settings.backgroundColor.ToColor());
    } else {
        Log::Info("{}: There is no background to colour.", LogTag);
    }
    RectTransform& rect = RectTransform::Of(*logoImage);
    // Only y changes, to -60 with the publisher's mark on and to 0 with it off; x stays as it was.
    rect.SetAnchoredPosition(
        {rect.AnchoredPosition().x, settings.isVantorLogoEnabled ? AnchoredYVantorLogo : AnchoredYCustomLogo});
    if (vantorLogo.empty()) {
        Log::Info("{}: vantorLogo list is empty.", LogTag);
        return;
    }
    for (const Ref<Object>& mark : vantorLogo) {
        if (mark) mark->SetActive(settings.isVantorLogoEnabled);
    }
}

}  // namespace zarv
