#include "game/persistence/prefs/cipher_settings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/backed_up_file.h"
#include "engine/core/cipher.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "game/persistence/prefs/local_prefs.h"

namespace zarv {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kKeyAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

struct KeysFile : CipherSettings {
    void Describe(Fields& fields) { fields("key", key)("iv", iv); }
};

Static<std::optional<CipherSettings>> settings;

bool IsKey(std::string_view text) {
    return text.size() == cipher::kKeySize && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

bool IsIv(std::string_view text) {
    return text.size() == cipher::kBlockSize && text.find_first_not_of(kDigits) == std::string_view::npos;
}

std::optional<std::string> FromEnvironment(const char* variable, bool (*isValid)(std::string_view)) {
    const char* value = std::getenv(variable);
    if (!value) return std::nullopt;
    if (isValid(value)) return value;
    Log::Warning("{} has the wrong form and is ignored", variable);
    return std::nullopt;
}

std::optional<KeysFile> ParseKeys(std::string_view text) {
    try {
        const auto keys = FromJson<KeysFile>(text);
        return IsKey(keys.key) && IsIv(keys.iv) ? std::optional(keys) : std::nullopt;
    } catch (const JsonError&) {
        // The parser's message quotes the text, so it is not passed on.
        return std::nullopt;
    }
}

/// The keys never change, so a file without a checksum that differs from its copy has been damaged: even one changed
/// character would lock the encrypted preferences.
bool DiffersFromItsCopy(const std::string& text, const std::string& copy) {
    const auto keys = ParseKeys(text);
    const auto copied = ParseKeys(copy);
    return copied && (!keys || keys->key != copied->key || keys->iv != copied->iv);
}

/// The backup is a copy of the file, which never changes: without either, the encrypted preferences open no more.
/// Both are the owner's alone, and their text is never logged.
void KeepABackup(BackedUpFile& file) {
    try {
        file.MirrorToBackup();
    } catch (const FileError& error) {
        files::ReportFailedSave(error, LocalPrefs::kWriter);
    }
}

CipherSettings ReadOrMakeKeysFile() {
    BackedUpFile file(Application::DataFolder() / "keys.json", LocalPrefs::kWriter, files::Access::OwnerOnly);
    std::optional<KeysFile> keys;
    std::string text;
    const auto found = file.Load({.accepts =
                                      [&](const std::string& bytes) {
                                          keys = ParseKeys(bytes);
                                          if (keys) text = bytes;
                                          return keys.has_value();
                                      },
                                  .showsDamageBeside = &DiffersFromItsCopy});
    if (found == BackedUpFile::Found::File || found == BackedUpFile::Found::Backup) {
        if (found == BackedUpFile::Found::Backup) file.Save(text);
        KeepABackup(file);
        return *keys;
    }
    // What damage left of a key opens nothing, so new keys are made.
    KeysFile made{
        {cipher::RandomSecret(cipher::kKeySize, kKeyAlphabet), cipher::RandomSecret(cipher::kBlockSize, kDigits)}};
    file.Save(ToJson(made));
    KeepABackup(file);
    return made;
}

}  // namespace

const CipherSettings& CipherSettings::Get() {
    if (!*settings) {
        // The pair comes from one place: a key of one source with the IV of another opens no file of either.
        const auto key = FromEnvironment("ZARVELUNE_ENCRYPTION_KEY", &IsKey);
        const auto iv = FromEnvironment("ZARVELUNE_ENCRYPTION_IV", &IsIv);
        if (key && iv) {
            *settings = CipherSettings{*key, *iv};
        } else {
            if (key || iv)
                Log::Warning("The environment gives only half of the cipher settings; keys.json serves both");
            *settings = ReadOrMakeKeysFile();
        }
    }
    return **settings;
}

}  // namespace zarv
