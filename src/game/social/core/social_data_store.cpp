/*
 * Moves the JSON text of Save and Load in and out of the engine's preferences under prefixed keys.
 */
#include "game/social/core/social_data_store.h"

#include "engine/core/engine_prefs.h"
#include "engine/core/errors.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

void SocialDataStore::SaveText(std::string_view key, const std::string& text) {
    EnginePrefs::SetString(GenerateKey(key), text);
}

std::string SocialDataStore::LoadText(std::string_view key) {
    // The empty default makes a missing key look like empty text, which Load answers with null
    // before any parsing.
    return EnginePrefs::GetString(GenerateKey(key), "");
}

void SocialDataStore::LogUnreadable(const std::exception& error) {
    // The tag separates malformed JSON from other failures.
    const bool isJson = dynamic_cast<const JsonError*>(&error) != nullptr;
    PublisherServices::Diagnostics().Error(isJson ? "TournamentDataStoreInternalJson" : "TournamentDataStoreInternal",
                                           error.what());
}

}  // namespace zarv::inline QuillmorSocial
