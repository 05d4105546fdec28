#pragma once

#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace zarv {

struct ExperienceManagerConfigs {
    static constexpr int kLevelCount = 16;

    /// Entry i is the experience that ends level i, counted from 0.
    std::vector<int> experienceValues;

    /// Takes the thresholds from a JSON list. An empty text keeps them; so does an unusable one, with a warning.
    void DeserializeJson(std::string_view text);

    void Describe(Fields& fields) { fields("experienceValues", experienceValues); }
    void Validate() const;
};

}  // namespace zarv
