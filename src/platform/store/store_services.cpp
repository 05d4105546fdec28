/*
 * Holds the one store and the one ban service that the program shares, each created on first
 * request unless one was installed before. Creating the local store reads its settings, so the
 * first call can throw.
 */
#include "platform/store/store_services.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"

namespace zarv {

namespace {

constexpr std::string_view kShippedSettings = "store.json";

Static<std::shared_ptr<InAppStore>> store;
Static<std::shared_ptr<PurchaseBans>> bans;

}  // namespace

InAppStore& StoreServices::Store() {
    if (!*store) *store = std::make_shared<LocalStore>(LoadSettings(), ReceiptsFile());
    return **store;
}

PurchaseBans& StoreServices::Bans() {
    if (!*bans) *bans = std::make_shared<LocalPurchaseBans>();
    return **bans;
}

// Asking creates the local store if none is set yet; the result is null when another kind is
// installed.
LocalStore* StoreServices::Local() {
    return dynamic_cast<LocalStore*>(&Store());
}

// Drops the previous store, so references from earlier Store() calls may dangle.
void StoreServices::Install(std::shared_ptr<InAppStore> service) {
    *store = std::move(service);
}

void StoreServices::Install(std::shared_ptr<PurchaseBans> service) {
    *bans = std::move(service);
}

LocalStoreSettings StoreServices::LoadSettings(const std::optional<std::filesystem::path>& file) {
    LocalStoreSettings settings;
    if (Content::Locate(kShippedSettings)) FillFromJson(Content::ReadText(kShippedSettings), settings);
    if (file) {
        const std::optional<std::string> text = files::Read(*file);
        // The shipped settings may be absent, but a file asked for by name must exist.
        if (!text) throw FileError(fmt::format("There is no store settings file {}", file->string()));
        FillFromJson(*text, settings);
    }
    return settings;
}

std::filesystem::path StoreServices::ReceiptsFile() {
    return Application::DataFolder() / "store-receipts.json";
}

}  // namespace zarv
