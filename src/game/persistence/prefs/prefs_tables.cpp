/*
 * Converts the tables to and from JSON through an intermediate image whose fields are described
 * once for both directions. Saving copies the tables into an image and writes it; loading reads
 * the text over an image of the present content, then rebuilds the tables from it.
 */
#include "game/persistence/prefs/prefs_tables.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace zarv::inline Halmbrig::inline LocalPreferences {
namespace {

// Matched by position to the tuple in `PrefsTables`, so both must keep the same order.
constexpr std::array kTableNames = {"bools", "ints", "floats", "vector2", "vector3", "vector4", "strings"};

/// A table as the file has it: two parallel arrays.
template <class T>
struct TableImage {
    std::vector<std::string> keys;
    std::vector<T> values;

    explicit TableImage(const Prefs<T>& table) : keys(table.AllKeys()), values(table.AllValues()) {}

    Prefs<T> ToTable() const {
        // Three keys with two values are refused, while two keys with three values load and the
        // third value is dropped.
        if (values.size() < keys.size()) throw FormatError("a table has fewer values than keys");
        Prefs<T> table;
        for (std::size_t i = 0; i < keys.size(); ++i) table.Add(keys[i], values[i]);
        return table;
    }

    void Describe(Fields& fields) { fields("keys", keys)("values", values); }
};

template <class... T>
struct FileImage {
    bool enableEncryption;
    bool autoSaveOnQuit;
    std::tuple<TableImage<T>...> tables;

    PrefsTables ToTables() const {
        return {enableEncryption, autoSaveOnQuit, {std::get<TableImage<T>>(tables).ToTable()...}};
    }

    void Describe(Fields& fields) {
        fields("enableEncryption", enableEncryption)("autoSaveOnQuit", autoSaveOnQuit);
        auto name = kTableNames.begin();
        (fields(*name++, std::get<TableImage<T>>(tables)), ...);
    }
};

auto ImageOf(const PrefsTables& content) {
    return std::apply(
        [&]<class... T>(const Prefs<T>&... tables) {
            return FileImage<T...>{content.enableEncryption, content.autoSaveOnQuit, {TableImage<T>(tables)...}};
        },
        content.prefs);
}

}  // namespace

std::string PrefsTables::ToText() const {
    return ToJson(ImageOf(*this));
}

void PrefsTables::Overwrite(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw JsonError("the text is not an object");
    // Starting from the current content lets members absent from the text keep their values. The
    // new tables are complete before the assignment, so a throw on the way changes nothing.
    auto image = ImageOf(*this);
    ReadField(json, FieldOf(image));
    *this = image.ToTables();
}

}  // namespace zarv::inline Halmbrig::inline LocalPreferences
