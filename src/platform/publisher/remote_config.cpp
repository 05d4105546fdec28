/*
 * Keeps the remote values as text in one map and parses them anew at each read. Merge and
 * MergeFile lay JSON over the map, and the typed getters all go through Parsed, which falls back
 * when the text does not fit the type.
 */
#include "platform/publisher/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace zarv {

void LocalRemoteConfig::Merge(std::string_view json, std::string_view source) {
    try {
        // The whole text is parsed and checked before the loop, so malformed JSON leaves the held
        // values as they were.
        const Json object = ParseJson(json);
        if (!object.is_object()) throw JsonError("it is not an object");
        for (const auto& [key, value] : object.items()) {
            // A key merged again may warn once more, since its new value may be wrong too.
            warnedKeys.erase(key);
            if (value.is_null()) {
                values.erase(key);
            } else {
                // Strings are stored without their quotes, so 5 and "5" both become the text 5 and
                // read alike as an int.
                values[key] = value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
    } catch (const JsonError& error) {
        Log::Warning("The remote configuration in {} is ignored: {}", source, error.what());
    }
}

void LocalRemoteConfig::MergeFile(const std::filesystem::path& file) {
    const std::optional<std::string> json = files::Read(file);
    if (!json) throw FileError("There is no remote configuration file " + file.string());
    Merge(*json, file.string());
}

template <class T, class Parse>
T LocalRemoteConfig::Parsed(std::string_view key, T fallback, Parse parse) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    // A parsed number that is infinite or NaN is treated like one of the wrong type.
    if (const std::optional<T> value = parse(found->second); value && std::isfinite(static_cast<double>(*value)))
        return *value;
    // A value read every frame would otherwise fill the log.
    if (warnedKeys.insert(std::string(key)).second)
        Log::Warning("The remote value of {} has the wrong type, so its default is used: {}", key, found->second);
    return fallback;
}

std::string LocalRemoteConfig::GetText(std::string_view key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

bool LocalRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    return Parsed(key, fallback, ParseBool);
}

int LocalRemoteConfig::GetInt(std::string_view key, int fallback) const {
    return Parsed(key, fallback, ParseInt);
}

float LocalRemoteConfig::GetFloat(std::string_view key, float fallback) const {
    return Parsed(key, fallback, ParseFloat);
}

double LocalRemoteConfig::GetDouble(std::string_view key, double fallback) const {
    return Parsed(key, fallback, ParseDouble);
}

}  // namespace zarv
