#include "game/app/services/csv_converter.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"

namespace zarv {

namespace {

struct Column {
    std::string name;
    std::vector<double> numbers;

    double At(std::size_t row) const {
        if (row >= numbers.size()) throw FormatError(fmt::format("the column {} is too short", name));
        return numbers[row];
    }
};

using Columns = std::vector<Column>;

std::vector<std::string> Pieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string& piece : Split(text, separator)) {
        if (!IsBlank(piece)) pieces.emplace_back(Trim(piece));
    }
    return pieces;
}

Columns ReadColumns(std::span<const std::string> rows) {
    Columns columns;
    if (rows.empty()) return columns;
    for (const std::string& name : Pieces(rows.front(), ',')) {
        if (std::ranges::count(columns, name, &Column::name) == 0) columns.push_back({name});
    }
    for (const std::string& row : rows.subspan(1)) {
        auto column = columns.begin();
        for (const std::string& cell : Pieces(row, ',')) {
            const std::optional<double> number = ParseDouble(cell);
            if (number && column != columns.end()) (column++)->numbers.push_back(*number);
        }
    }
    return columns;
}

std::size_t GetValueCount(const Columns& columns) {
    for (const std::string_view name : {"value", "Value"}) {
        const auto column = std::ranges::find(columns, name, &Column::name);
        if (column != columns.end() && !column->numbers.empty()) return column->numbers.size();
    }
    throw FormatError("the table has no values");
}

std::vector<UpdateSettings> ConvertData(const Columns& columns) {
    std::vector<UpdateSettings> levels(GetValueCount(columns));
    for (std::size_t row = 0; row < levels.size(); ++row) {
        levels[row].value = static_cast<float>(columns.front().At(row));
        for (const Column& column : std::span(columns).subspan(1)) {
            const auto currency = ParseEnum<CurrencyType>(column.name, LetterCase::Ignore);
            if (currency && column.At(row) != 0) levels[row].currencies.push_back({*currency, column.At(row)});
        }
    }
    return levels;
}

}  // namespace

std::vector<UpdateSettings> CSVConverter::StartConversion(std::string_view filePath) {
    std::vector<std::string> rows = Pieces(Content::ReadText(filePath), '\n');
    std::erase_if(rows, [](const std::string& row) { return row.starts_with('#'); });
    return ConvertData(ReadColumns(rows));
}

std::vector<UpdateSettings> CSVConverter::StartConversionWithString(std::string_view text) {
    return ConvertData(ReadColumns(Pieces(text, ' ')));
}

}  // namespace zarv
