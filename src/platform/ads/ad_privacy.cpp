/*
 * Keeps the player's two ad choices in a single object and mirrors them as JSON in publisher
 * storage. The first `Get` makes the object and loads the file; each setter changes the member,
 * writes both choices out, and only then raises its event. A missing or blank file leaves both
 * undecided.
 */
#include "platform/ads/ad_privacy.h"

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "platform/publisher/storage_service.h"

namespace zarv {

namespace {

constexpr std::string_view kWriter = "the privacy choices";

/// What the file holds; a choice not made is left out.
struct PrivacyChoices {
    std::optional<bool> dataConsent;
    std::optional<bool> saleAccepted;

    void Describe(Fields& fields) { fields("dataConsent", dataConsent)("saleAccepted", saleAccepted); }
};

Static<std::optional<AdPrivacy>> privacy;

}  // namespace

AdPrivacy& AdPrivacy::Get() {
    if (!*privacy) {
        privacy->emplace();
        (*privacy)->Load();
    }
    return **privacy;
}

void AdPrivacy::Load() {
    try {
        StorageService& storage = StorageService::Get();
        if (!storage.FileExists(FileName)) return;
        const std::string text = storage.ReadText(FileName);
        if (Trim(text).empty()) return;
        // Parsed into a local first, so a text that fails halfway leaves both members undecided
        // rather than one of them set.
        const auto saved = FromJson<PrivacyChoices>(text);
        dataConsent = saved.dataConsent;
        saleAccepted = saved.saleAccepted;
    } catch (const Error& error) {
        // Undecided again: the player is asked as if for the first time rather than held to a guess.
        Log::Warning("[PRIVACY] The saved privacy choices could not be read: {}", error.what());
    }
}

void AdPrivacy::Save() const {
    try {
        StorageService::Get().WriteText(FileName, ToJson(PrivacyChoices{dataConsent, saleAccepted}));
        files::ReportSave(kWriter);
    } catch (const FileError& error) {
        files::ReportFailedSave(error, kWriter);
    }
}

void AdPrivacy::SetDataConsent(bool accepted) {
    // Compared as optionals: an undecided choice equals neither true nor false, so a first answer
    // of "no" also raises the event.
    const bool changed = dataConsent != accepted;
    dataConsent = accepted;
    Save();
    if (changed) OnDataConsentChanged.Invoke(accepted);
}

void AdPrivacy::SetSaleAccepted(bool accepted) {
    const bool changed = saleAccepted != accepted;
    saleAccepted = accepted;
    // Saved before the event, so a listener that reads the file finds the new choice if the write
    // succeeded.
    Save();
    if (changed) OnPrivacyOptOutChanged.Invoke(accepted);
}

}  // namespace zarv
