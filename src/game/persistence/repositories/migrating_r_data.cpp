/*
 * Runs a feature's migration when its legacy keys exist, and offers the key probes that the
 * derived repositories build their HasKey and CopyDataToStorage from.
 */
#include "game/persistence/repositories/migrating_r_data.h"

#include <algorithm>

namespace zarv::inline GAME::inline DAL {

// Nothing here records that the copy was done: it runs on each call for as long as HasKey holds.
void MigratingRData::LoadData() {
    if (HasKey()) CopyDataToStorage();
}

std::vector<std::pair<int, std::string>> MigratingRData::NumberedLegacyKeys(std::string_view prefix, int count,
                                                                            std::string_view suffix) {
    std::vector<std::pair<int, std::string>> found;
    // A gap does not end the search: with a count of 10, numbers 0 to 9 are all probed.
    for (int number = 0; number < count; ++number) {
        if (auto key = fmt::format("{}{}{}", prefix, number, suffix); repository.Exists(key))
            found.emplace_back(number, key);
    }
    return found;
}

bool MigratingRData::AnyExists(std::initializer_list<std::string> keys) {
    return std::ranges::any_of(keys, [this](const std::string& key) { return repository.Exists(key); });
}

void MigratingRData::CopyIfExists(const std::string& key, bool& flag) {
    // Without the key the flag keeps its value, rather than turning false.
    if (repository.Exists(key)) flag = repository.Get(key, false);
}

}  // namespace zarv::inline GAME::inline DAL
