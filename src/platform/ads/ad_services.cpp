/*
 * Holds the ad mediation and the header bidding of the run, each in its own static pointer. A
 * getter fills an empty pointer with the local implementation built from `LoadSettings`; `Install`
 * replaces whatever is there.
 */
#include "platform/ads/ad_services.h"

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/static.h"
#include "engine/scene/content.h"

namespace zarv {

namespace {

constexpr std::string_view kShippedSettings = "ads.json";

Static<std::shared_ptr<AdMediation>> mediation;
Static<std::shared_ptr<HeaderBidding>> bidding;

}  // namespace

AdMediation& AdServices::Mediation() {
    if (!*mediation) *mediation = std::make_shared<LocalAdNetwork>(LoadSettings());
    return **mediation;
}

LocalAdNetwork* AdServices::Local() {
    // Goes through `Mediation`, so asking for the local network makes it when none is installed.
    // Null when another kind is in use.
    return dynamic_cast<LocalAdNetwork*>(&Mediation());
}

void AdServices::Install(std::shared_ptr<AdMediation> service) {
    *mediation = std::move(service);
}

HeaderBidding& AdServices::Bidding() {
    if (!*bidding) *bidding = std::make_shared<LocalHeaderBidding>(LoadSettings());
    return **bidding;
}

LocalHeaderBidding* AdServices::LocalBidding() {
    return dynamic_cast<LocalHeaderBidding*>(&Bidding());
}

void AdServices::Install(std::shared_ptr<HeaderBidding> service) {
    *bidding = std::move(service);
}

LocalAdNetworkSettings AdServices::LoadSettings(const std::optional<std::filesystem::path>& file) {
    LocalAdNetworkSettings settings;
    // A missing shipped file leaves the struct's defaults standing, whereas a missing file that
    // the caller named throws.
    if (Content::Locate(kShippedSettings)) FillFromJson(Content::ReadText(kShippedSettings), settings);
    if (file) {
        const std::optional<std::string> text = files::Read(*file);
        if (!text) throw FileError(fmt::format("There is no ad network settings file {}", file->string()));
        FillFromJson(*text, settings);
    }
    return settings;
}

}  // namespace zarv
