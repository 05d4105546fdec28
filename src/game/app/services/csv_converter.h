#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/vocabulary/update_settings.h"

namespace zarv {

/// Reads an upgrade table: a header of "value" and currency names, then a row for each level. Empty cells and cells
/// that are no number are skipped, so the rest of their row moves left. Costs of 0 are dropped.
///
/// Both routes throw `FormatError` for a table without levels or with a column that is too short.
class CSVConverter {
public:
    /// From a file under content/, a row to a line. Lines that start with '#' are comments.
    static std::vector<UpdateSettings> StartConversion(std::string_view filePath);
    /// From one line with spaces between its rows, as remote configuration sends it.
    static std::vector<UpdateSettings> StartConversionWithString(std::string_view text);
};

}  // namespace zarv
