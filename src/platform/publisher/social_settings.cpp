/*
 * Reads the social services' settings from a JSON file, with the secret open to override from the
 * environment. Load throws when the file fails, while LoadDefault picks the file and turns such a
 * failure into a logged error and empty settings.
 */
#include "platform/publisher/social_settings.h"

#include <cstdlib>

#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace zarv {

void SocialHosts::Describe(Fields& fields) {
    fields("proxy", proxy)("chat", chat)("liveOps", liveOps)("reports", reports);
}

void SocialSettings::Describe(Fields& fields) {
    fields("gameId", gameId)("gameSecret", gameSecret)("production", production)("development", development)(
        "trustedCertificates", trustedCertificates);
}

SocialSettings SocialSettings::Load(const std::filesystem::path& file) {
    SocialSettings settings;
    const std::optional<std::string> text = files::Read(file);
    if (!text) throw FileError(fmt::format("There is no file {}", file.string()));
    FillFromJson(*text, settings, {.strict = true});
    // Comes after the file is parsed, so the variable wins; an empty one leaves the file's secret
    // in place.
    if (const char* secret = std::getenv("ZARVELUNE_GAME_SECRET"); secret && *secret) settings.gameSecret = secret;
    return settings;
}

SocialSettings SocialSettings::LoadDefault() {
    const char* named = std::getenv("ZARVELUNE_SOCIAL_SETTINGS");
    const std::filesystem::path file =
        named && *named ? std::filesystem::path(named) : Application::DataFolder() / "social.json";
    // Having no file is a normal case and logs nothing, unlike a file that fails to load.
    if (!std::filesystem::exists(file)) return {};
    try {
        return Load(file);
    } catch (const std::exception& error) {
        Log::Error("The social settings in {} cannot be read: {}", file.string(), error.what());
        return {};
    }
}

}  // namespace zarv
