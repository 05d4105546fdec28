/*
 * Scalars go straight to the tables of `LocalPrefs`, while records live as shared objects in the
 * cache and become JSON in the string table at `Save`. The first read of a record fills the cache
 * from that text, and later reads hand out the same object. A set also saves at once when the
 * project's save method is Immediate.
 */
#include "game/persistence/prefs/local_prefs_repository.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/framework/project_properties.h"
#include "game/persistence/prefs/local_prefs.h"

namespace zarv::inline GAME {

void LocalPrefsRepository::Delete(const std::string& key) {
    cache->erase(key);
    LocalPrefs::RemoveKey(key);
}

bool LocalPrefsRepository::Exists(const std::string& key) {
    return LocalPrefs::HasKey(key);
}

void LocalPrefsRepository::Save() {
    for (const auto& [key, record] : *cache) {
        // Caught per record, so one that cannot be written keeps its earlier text in the table and
        // the others still go out.
        try {
            LocalPrefs::SetString(key, WriteFieldText(record.field, {.enumsAsNumbers = true}));
        } catch (const std::exception& error) {
            Log::Error("The record under \"{}\" could not be saved: {}", key, error.what());
        }
    }
    // Outside the loop's try, so a failed write reaches the caller.
    LocalPrefs::Save(LocalPrefs::defaultFileName);
}

IRepository::Scalar LocalPrefsRepository::GetScalar(const std::string& key, const Scalar& defaultVal) {
    return std::visit([&](const auto& value) { return Scalar(LocalPrefs::Get(key, value)); }, defaultVal);
}

void LocalPrefsRepository::SetScalar(const std::string& key, const Scalar& value) {
    std::visit([&](const auto& typed) { LocalPrefs::Set(key, typed); }, value);
    SaveIfImmediate();
}

Field LocalPrefsRepository::GetRecord(const std::string& key, Boxed defaultVal, Boxed blank, OnBadText onBadText) {
    // The text is read into `blank`, so one that fails halfway cannot leave a half-filled default.
    // When `ReadStored` throws, nothing has been cached yet.
    auto entry = cache->find(key);
    if (entry == cache->end())
        entry = cache->emplace(key, ReadStored(key, blank.field, onBadText) ? blank : defaultVal).first;
    if (entry->second.field.type != blank.field.type) {
        throw InvalidOperationError(fmt::format("The record under \"{}\" is of another type", key));
    }
    return entry->second.field;
}

void LocalPrefsRepository::SetRecord(const std::string& key, Boxed value) {
    cache->insert_or_assign(key, std::move(value));
    SaveIfImmediate();
}

bool LocalPrefsRepository::ReadStored(const std::string& key, Field target, OnBadText onBadText) {
    // For a missing key this read stores an empty text, so `Exists` is true afterwards. Empty
    // therefore has to count as no record.
    const std::string text = LocalPrefs::GetString(key);
    if (text.empty() || Trim(text) == "null") return false;
    try {
        ReadFieldText(text, target);
        return true;
    } catch (const JsonError& error) {
        if (onBadText == OnBadText::Throw) throw;
        Log::Warning("The record under \"{}\" is unreadable and starts afresh: {}", key, error.what());
        return false;
    }
}

void LocalPrefsRepository::SaveIfImmediate() {
    if (GlobalProjectProperties::SaveMethod() == SaveMethod::Immediate) Save();
}

}  // namespace zarv::inline GAME
