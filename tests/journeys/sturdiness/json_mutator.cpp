/*
 * Walks a JSON tree depth first and rolls the caller's dice to drop, replace or keep each part.
 * SpoilParts and Spoil call each other on the way down, Replacement picks the new value, and each
 * change is logged with its path. The order of the rolls matters: an added or moved one changes
 * what a given seed spoils.
 */
#include "journeys/sturdiness/json_mutator.h"

#include <nlohmann/json.hpp>

#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

constexpr float kWrongTypeShare = 0.15f;
constexpr float kMissingShare = 0.1f;
/// Covers the members of every saved enumeration, and the rows of every table.
constexpr int kLargestSmallNumber = 140;

}  // namespace

void JsonMutator::SpoilParts(Json& whole, const std::string& path) {
    for (auto part = whole.begin(); part != whole.end();) {
        const std::string partPath =
            fmt::format("{}/{}", path, whole.is_object() ? part.key() : std::to_string(part - whole.begin()));
        if (dice.Value() < share * kMissingShare) {
            changes += partPath + " is gone\n";
            part = whole.erase(part);
        } else {
            // Steps on before the value is changed in place; the erase above already returns the
            // next part, so none is skipped.
            Spoil(*part++, partPath);
        }
    }
}

void JsonMutator::Spoil(Json& value, const std::string& path) {
    Json inner = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : Json();
    // Text that doesn't parse yields a discarded value instead of throwing, and "7" parses to a
    // mere number, so both are spoilt as plain text.
    if (inner.is_structured()) {
        Spoil(inner, path);
        value = inner.dump();
        return;
    }
    if (value.is_structured()) SpoilParts(value, path);
    // At a share of 0.2 a leaf is hit with chance 0.2, but a container with 0.03, as replacing it
    // can discard its whole subtree.
    if (dice.Value() >= (value.is_structured() ? share * kWrongTypeShare : share)) return;
    value = Replacement(value);
    changes += fmt::format("{} = {:.60}\n", path, value.dump());
}

Json JsonMutator::Replacement(const Json& value) {
    static const Json anything =
        ParseJson(R"([null, null, "", "eel", "NaN", "-Infinity", true, -7, 1e308, [], [null], {}])");
    static const Json integers =
        ParseJson("[0, 1, 2, 3, 5, -1, -7, 9999, 999999999, 2147483647, -2147483648, 2600000000000000000]");
    static const Json fractions = ParseJson("[0, 1e-30, -0.5, -9999.5, 9999.5, 3e9, 1e29, -1e29, 3e38, 1e199, 1e308]");
    static const Json texts = ParseJson(R"(["", "eel", "{0}{", "-1", "99999999999999999999", "Abyss",
                                            "0001-01-01T00:00:00", "9999-12-31T23:59:59"])");

    if (dice.Value() < kWrongTypeShare) return OneOf(anything, dice);
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number() && dice.Range(0, 4) == 0) return dice.Range(0, kLargestSmallNumber);
    if (value.is_number()) return OneOf(value.is_number_integer() ? integers : fractions, dice);
    if (value.is_string()) return OneOf(texts, dice);
    // Objects, nulls and empty lists end here; a filled list repeats one of its own entries, so
    // [1, 2] may become [1, 2, 1].
    if (!value.is_array() || value.empty()) return OneOf(anything, dice);
    Json doubled = value;
    doubled.push_back(OneOf(value, dice));
    return doubled;
}

}  // namespace zarv
