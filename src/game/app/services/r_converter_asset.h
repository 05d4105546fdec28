#pragma once

#include <string>
#include <vector>

#include "game/vocabulary/update_settings.h"

namespace zarv {

/// An upgrade table, held as `Asset<RConverterAsset>`. Content gives its rows, or names a CSV file:
/// `{ "filePath": "config/upgrades/speed.csv" }`.
struct RConverterAsset {
    std::string filePath;
    /// Row 0 is the first level.
    std::vector<UpdateSettings> upgrades;

    /// Replaces the rows by those of a remote text. An empty text keeps them; so does a broken one, with a warning.
    void ConvertString(std::string_view text);

    void Describe(Fields& fields) { fields("filePath", filePath)("upgrades", upgrades); }
    /// Reads the CSV file, when content names one in place of rows.
    void Validate();
};

}  // namespace zarv
