/*
 * Shows the local ad network's banner and moves the HUD out of its way. OnCreate gives this object
 * to the network as its banner screen, which makes ShowBanner and HideBanner reachable, while
 * AskForBanner waits for the rules and requests the banner itself. The `showing` flag ties the two
 * sides together: it lets clicks through, and tells hiding and destruction whether the HUD has to
 * come down again.
 */
#include "game/ads/ad_banner.h"

#include "engine/core/color.h"
#include "engine/core/errors.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr std::string_view kHudTag = "HUD";

/// What the banner says, by the film it comes from.
std::string_view Slogan(std::string_view creativeId) {
    if (creativeId.starts_with("deep_glow")) return "The deep is glowing. Come and see!";
    if (creativeId.starts_with("kelp_dash")) return "Dash through the kelp. Eat everything!";
    return "Chase your meal over the reef!";
}

}  // namespace

void AdBanner::OnCreate() {
    if (LocalAdNetwork* network = AdServices::Local()) network->SetBannerScreen(this);
    if (button) {
        button->OnClick.Add(this, [this] {
            // HideBanner clears `showing` before it hides the view, so a press that lands during
            // the hiding is dropped.
            if (showing && onClicked) onClicked();
        });
    }
}

void AdBanner::OnDestroy() {
    if (LocalAdNetwork* network = AdServices::Local()) network->ClearBannerScreen(this);
    if (showing) LiftHud(0);
}

Task<> AdBanner::AskForBanner() {
    if (!PublisherServices::Config().GetBool("plarvok_banner_enabled", false)) co_return;
    co_await Until([] {
        const VNAdvertisementManager* wrapper = VNAdvertisementManager::Instance();
        return wrapper && wrapper->IsMediationInitialized() && wrapper->BannerRulesNow().IsInitialized() &&
               !wrapper->BannerRulesNow().IsLocked();
    });
    VNAdvertisementManager* wrapper = VNAdvertisementManager::Instance();
    if (wrapper && wrapper->ShouldShowBanner() == AdShowResult::Allowed) wrapper->LoadBanner(true);
}

bool AdBanner::ShowBanner(const AdShowing& shown, std::string_view backgroundColour, std::function<void()> clicked) {
    // Refusing before anything is stored leaves the HUD where it was and keeps no click callback.
    if (!view) return false;
    onClicked = std::move(clicked);
    if (background) {
        try {
            background->SetColor(Color::Parse(backgroundColour));
        } catch (const FormatError&) {
            background->SetColor(Color::Hex(0xffffff));
        }
    }
    if (caption) caption->SetText(std::string(Slogan(shown.creativeId)));
    showing = true;
    LiftHud(height);
    view->Show();
    return true;
}

void AdBanner::HideBanner() {
    if (!showing) return;
    showing = false;
    onClicked = nullptr;
    LiftHud(0);
    if (view) view->Hide();
}

void AdBanner::LiftHud(float by) {
    Object* hud = FindObjectTagged(kHudTag);
    if (!hud) return;
    RectTransform& rect = RectTransform::Of(*hud);
    // Only the bottom edge moves: with the default height it goes to 150 and back to 0 on hiding,
    // so the HUD's resting bottom offset must be 0.
    rect.SetOffsets({rect.OffsetMin().x, by}, rect.OffsetMax());
}

}  // namespace zarv
