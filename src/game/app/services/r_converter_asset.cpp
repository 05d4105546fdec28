/*
 * Fills the rows of an upgrade table through the CSV converter.
 */
#include "game/app/services/r_converter_asset.h"

#include "engine/core/log.h"
#include "game/app/services/csv_converter.h"

namespace zarv {

void RConverterAsset::ConvertString(std::string_view text) {
    if (text.empty()) return;
    try {
        // The assignment happens after the conversion has succeeded, so a throw leaves the old
        // rows whole.
        upgrades = CSVConverter().StartConversionWithString(text);
    } catch (const FormatError& error) {
        Log::Warning("A remote upgrade table is ignored, because {}: {}", error.what(), text);
    }
}

void RConverterAsset::Validate() {
    // Rows given by content win over the file. Errors are not caught here.
    if (upgrades.empty() && !filePath.empty()) upgrades = CSVConverter(filePath).StartConversion();
}

}  // namespace zarv
