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
    /// The file, under content/, is for `StartConversion`.
    explicit CSVConverter(std::string filePath = {}) : filePath(std::move(filePath)) {}

    /// From the file, a row to a line. Lines that start with '#' are comments.
    std::vector<UpdateSettings> StartConversion();
    /// From one line with spaces between its rows, as remote configuration sends it.
    std::vector<UpdateSettings> StartConversionWithString(std::string_view text);

    /// Each replaces the columns that were read before.
    void ReadFile();
    void ReadString(std::string_view text);
    std::vector<UpdateSettings> ConvertData() const;
    /// The levels read: the numbers in the column "value", or else in "Value".
    std::size_t GetValueCount() const;
    static std::vector<std::string> ConvertCsvToList(std::string_view text);

private:
    struct Column {
        std::string name;
        std::vector<double> numbers;

        double At(std::size_t row) const;
    };

    void ReadRows(std::span<const std::string> rows);

    std::string filePath;
    std::vector<Column> deserializedData;
};

}  // namespace zarv
