/*
 * Turns the text of an upgrade table into levels in two steps: reading fills columns of numbers,
 * and converting walks them row by row. A file is cut at line breaks and a string at spaces; from
 * there both take the same path. The columns stay in the converter between the steps, so a read
 * has to come before the conversion, which otherwise finds no levels and throws.
 */
#include "game/app/services/csv_converter.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"

namespace zarv {

namespace {

constexpr char kDelimiter = ',';

std::vector<std::string> Pieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string& piece : Split(text, separator)) {
        if (!IsBlank(piece)) pieces.emplace_back(Trim(piece));
    }
    return pieces;
}

}  // namespace

double CSVConverter::Column::At(std::size_t row) const {
    if (row >= numbers.size()) throw FormatError(fmt::format("the column {} is too short", name));
    return numbers[row];
}

std::vector<UpdateSettings> CSVConverter::StartConversion() {
    ReadFile();
    return ConvertData();
}

std::vector<UpdateSettings> CSVConverter::StartConversionWithString(std::string_view text) {
    ReadString(text);
    return ConvertData();
}

void CSVConverter::ReadFile() {
    std::vector<std::string> rows = Pieces(Content::ReadText(filePath), '\n');
    // Done before the first row is taken as the header, so comments may stand above it. The rows
    // are trimmed by now, so an indented '#' counts too.
    std::erase_if(rows, [](const std::string& row) { return row.starts_with('#'); });
    ReadRows(rows);
}

void CSVConverter::ReadString(std::string_view text) {
    ReadRows(ConvertCsvToList(text));
}

std::vector<std::string> CSVConverter::ConvertCsvToList(std::string_view text) {
    // "value,A 1,5 2,7" gives the rows "value,A", "1,5" and "2,7", so a space after a comma would
    // split a row.
    return Pieces(text, ' ');
}

void CSVConverter::ReadRows(std::span<const std::string> rows) {
    deserializedData.clear();
    if (rows.empty()) return;
    for (const std::string& name : Pieces(rows.front(), kDelimiter)) {
        if (std::ranges::count(deserializedData, name, &Column::name) == 0) deserializedData.push_back({name});
    }
    for (const std::string& row : rows.subspan(1)) {
        auto column = deserializedData.begin();
        for (const std::string& cell : Pieces(row, kDelimiter)) {
            const std::optional<double> number = ParseDouble(cell);
            // The column advances only when a number is stored: under "value,A,B" the row "1,x,5"
            // puts 5 into A and leaves B one number shorter. Numbers past the last column are
            // dropped.
            if (number && column != deserializedData.end()) (column++)->numbers.push_back(*number);
        }
    }
}

std::size_t CSVConverter::GetValueCount() const {
    for (const std::string_view name : {"value", "Value"}) {
        const auto column = std::ranges::find(deserializedData, name, &Column::name);
        if (column != deserializedData.end() && !column->numbers.empty()) return column->numbers.size();
    }
    return 0;
}

std::vector<UpdateSettings> CSVConverter::ConvertData() const {
    std::vector<UpdateSettings> levels(GetValueCount());
    // Past this check there is at least one column, which front() and subspan(1) below rely on.
    if (levels.empty()) throw FormatError("the table has no values");
    for (std::size_t row = 0; row < levels.size(); ++row) {
        // The first column gives the value by position, whatever its name.
        levels[row].value = static_cast<float>(deserializedData.front().At(row));
        for (const Column& column : std::span(deserializedData).subspan(1)) {
            const auto currency = ParseEnum<CurrencyType>(column.name, LetterCase::Ignore);
            // A column whose name is no currency is not read here, so it may be short without an
            // error.
            if (currency && column.At(row) != 0) levels[row].currencies.push_back({*currency, column.At(row)});
        }
    }
    return levels;
}

}  // namespace zarv
