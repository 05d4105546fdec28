#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/persistence/repositories/base_r_data.h"
#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {

/// A repository whose feature kept its state in the key-value repository in older versions.
class MigratingRData : public BaseRData {
public:
    using BaseRData::BaseRData;

    void LoadData() override;

protected:
    /// The members whose key exists, each with its key, in declaration order.
    template <class Enum>
    std::vector<std::pair<Enum, std::string>> LegacyKeys(std::string_view prefix, std::string_view suffix = {}) {
        std::vector<std::pair<Enum, std::string>> found;
        for (const Enum member : EnumValues<Enum>()) {
            if (auto key = KeyOf(prefix, member, suffix); repository.Exists(key)) found.emplace_back(member, key);
        }
        return found;
    }

    /// The numbers below `count` whose key exists, each with its key.
    std::vector<std::pair<int, std::string>> NumberedLegacyKeys(std::string_view prefix, int count,
                                                                std::string_view suffix = {});
    bool AnyExists(std::initializer_list<std::string> keys);
    void CopyIfExists(const std::string& key, bool& flag);
};

}  // namespace zarv::inline GAME::inline DAL
