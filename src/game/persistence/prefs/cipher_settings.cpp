#include "game/persistence/prefs/cipher_settings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/cipher.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"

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

CipherSettings ReadOrMakeKeysFile() {
    const auto path = Application::DataFolder() / "keys.json";
    std::optional<std::string> text;
    try {
        text = files::Read(path);
    } catch (const FileError&) {
        // A folder or a device under the name holds no keys; it is set aside below like a damaged file.
        text = "";
    }
    if (text) {
        if (const auto keys = ParseKeys(*text); keys && files::MatchesChecksum(path, *text)) return *keys;
        Log::Warning("keys.json is unreadable and is kept as {}", files::MoveAside(path).filename().string());
    }
    KeysFile keys{
        {cipher::RandomSecret(cipher::kKeySize, kKeyAlphabet), cipher::RandomSecret(cipher::kBlockSize, kDigits)}};
    files::WriteDurably(path, ToJson(keys), files::Access::OwnerOnly);
    return keys;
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
