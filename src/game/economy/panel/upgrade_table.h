#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/app/services/csv_converter.h"

namespace zarv {

/// One item's table for one panel level. Content writes it on a line, as remote tables are written:
/// "value,c_fishbone 0,50 2,75 4,0". The empty text is the table of a level at which the item is still locked.
class UpgradeTable {
public:
    static UpgradeTable Parse(std::string_view text) {
        UpgradeTable table;
        table.text = text;
        if (!text.empty()) table.upgrades = CSVConverter().StartConversionWithString(text);
        return table;
    }
    const std::string& ToString() const { return text; }

    /// Row k holds the item's value at level k and the price of level k + 1.
    const std::vector<UpdateSettings>& Upgrades() const { return upgrades; }

private:
    std::string text;
    std::vector<UpdateSettings> upgrades;
};

}  // namespace zarv
