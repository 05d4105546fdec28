/*
 * Swaps in a remote table of thresholds only as a whole: the list is parsed and validated in a
 * separate object, so an exception on the way leaves the current values as they were.
 */
#include "game/economy/experience/experience_manager_configs.h"

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zarv {

void ExperienceManagerConfigs::DeserializeJson(std::string_view text) {
    if (text.empty()) return;
    try {
        const auto thresholds = FromJson<std::optional<std::vector<int>>>(text);
        if (!thresholds) return;
        const ExperienceManagerConfigs replacement{*thresholds};
        replacement.Validate();
        *this = replacement;
    } catch (const FormatError& error) {
        Log::Warning("The remote experience table is ignored ({}): {}", error.what(), text);
    }
}

void ExperienceManagerConfigs::Validate() const {
    // Only too short a list is refused: 15 entries throw, 17 pass.
    if (std::ssize(experienceValues) < kLevelCount) {
        throw FormatError(fmt::format("there must be a threshold for each of the {} levels", kLevelCount));
    }
}

}  // namespace zarv
