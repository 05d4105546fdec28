#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/social/core/generic_response_ops.h"

namespace zarv::inline QuillmorSocial {

/// Keeps the social client's records across runs, as JSON text in the engine's key-value store under
/// "SocialDataStore" followed by the record's key.
class SocialDataStore : public GenericResponseOps {
public:
    static constexpr std::string_view MainKey = "SocialDataStore";

    static std::string GenerateKey(std::string_view val) { return std::string(MainKey) + std::string(val); }

    template <class T>
    static void Save(std::string_view key, const T& data) {
        SaveText(key, ToJson(data));
    }

    /// Null when nothing is stored, or when what is stored cannot be read (which is logged and left in place).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        const std::string text = LoadText(key);
        if (text.empty()) return nullptr;
        try {
            return std::make_shared<T>(FromJson<T>(text));
        } catch (const std::exception& error) {
            LogUnreadable(error);
            return nullptr;
        }
    }

private:
    static void SaveText(std::string_view key, const std::string& text);
    static std::string LoadText(std::string_view key);
    static void LogUnreadable(const std::exception& error);
};

}  // namespace zarv::inline QuillmorSocial
