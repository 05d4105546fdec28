/*
 * Finds values in a loaded save that the game cannot have written and takes them out. The storage
 * is written to JSON, and `Mender` walks the typed fields and that JSON side by side, judging each
 * value by its type, name and path and erasing the bad ones. Only if something was erased is the
 * JSON read back into the storage. The names and paths listed here must match those in the models'
 * descriptions, or a field falls under the general limits.
 */
#include "game/persistence/storage/storage_repair.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace zarv::inline GAME::inline DAL {
namespace {

/// Leaves room for counting on without overflow.
constexpr double kLargestCount = 1e9;
// A float ends near 3.4e38, so this leaves a factor of about 1e8 before infinity.
constexpr double kLargestFloat = 1e30;
constexpr double kFarthestCoordinate = 1e4;
constexpr double kTopPlayerLevel = 15;
/// Of one thing in the stomach, where thousands are added up.
constexpr double kLargestMouthful = 1e4;
/// Of a tick count, which ends with the year 9999.
constexpr double kLargestFileTime = 2.65e18;

constexpr std::array kCoordinates = {"x", "y", "z"};
constexpr std::array kFileTimes = {"time", "exitTime", "startDate", "EDate", "LastClaimedTime", "LastPuzzleStartFTime"};
/// These use -1 for "none yet".
constexpr std::array kIndices = {"indx", "claimedIndex", "LastClaimedIndex", "CurrentLTVIndex"};
/// Bonuses may be negative, and a countdown may be saved just after it ran out.
constexpr std::array kSignedValues = {"value",
                                      "val",
                                      "countdown",
                                      "cooldown",
                                      "actionDur",
                                      "lastConvertTime",
                                      "generatorTimeRemaining",
                                      "GeneratorTimeRemaining"};

bool IsAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsPlausible(double number, FieldKind kind, std::string_view path) {
    // The last part of the path: "Player.Level.level" gives "level". A path without a dot is taken
    // whole, as `npos + 1` is 0. NaN fails the comparisons below, so it is refused.
    const std::string_view name = path.substr(path.rfind('.') + 1);
    if (IsAmong(name, kCoordinates)) return std::abs(number) <= kFarthestCoordinate;
    if (IsAmong(name, kFileTimes)) return number >= 0 && number <= kLargestFileTime;
    // Compared by full path, so that the tight limit does not hit a field of the same name
    // elsewhere.
    if (path == "Player.Level.level") return number >= 0 && number <= kTopPlayerLevel;
    if (path == "Currency.Carriage.capacity") return number >= 0 && number <= kLargestMouthful;

    const double largest = kind == FieldKind::Integer ? kLargestCount
                           : kind == FieldKind::Float ? kLargestFloat
                                                      : kLargestSavedAmount;
    // An integer named "value" may go from -1e9 to 1e9, one named "indx" from -1, and one in
    // neither list from 0.
    const double smallest = IsAmong(name, kSignedValues) ? -largest : IsAmong(name, kIndices) ? -1 : 0;
    return number >= smallest && number <= largest;
}

/// Walks a value beside its JSON form and erases from the JSON whatever is impossible.
class Mender {
public:
    // `Impossible` condemns a single value. `Unidentifiable` starts at an unknown enumeration
    // value and is passed up through the enclosing records, so that a list can drop the whole
    // entry.
    enum class Verdict { Sound, Impossible, Unidentifiable };

    Verdict Mend(Field field, Json& json, const std::string& path) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Enum:
                return type.enumInfo().Find(static_cast<int>(type.integer(field.value))) ? Verdict::Sound
                                                                                         : Verdict::Unidentifiable;
            case FieldKind::Integer:
            case FieldKind::Float:
            case FieldKind::Double:
                return json.is_number() && IsPlausible(json.get<double>(), type.kind, path) ? Verdict::Sound
                                                                                            : Verdict::Impossible;
            case FieldKind::Nullable:
                // Null is sound here; `MendList` refuses null entries before it asks.
                return type.size(field.value) == 0 ? Verdict::Sound : Mend(type.element(field.value, 0), json, path);
            case FieldKind::Record: return MendRecord(field, json, path);
            // Bad entries are gone by now, so the list never condemns the record that holds it.
            case FieldKind::List: MendList(field, json, path); return Verdict::Sound;
            default: return Verdict::Sound;
        }
    }

    std::vector<std::string> mended;

private:
    Verdict MendRecord(Field record, Json& json, const std::string& path) {
        Verdict verdict = Verdict::Sound;
        for (const NamedField& member : MembersOf(record)) {
            const std::string name(member.name);
            // Skips members left out of the JSON; `json[name]` would otherwise add them as null.
            if (!json.contains(name)) continue;
            const std::string memberPath = path.empty() ? name : fmt::format("{}.{}", path, name);
            const Verdict found = Mend(member.field, json[name], memberPath);
            if (found == Verdict::Unidentifiable) verdict = found;
            // A nested object stays, because its bad members were already erased inside it. In a
            // list, an entry with a count of -5 loses only the count, while one with an unknown
            // enumeration value is dropped by `MendList`.
            if (found != Verdict::Sound && !json[name].is_object()) {
                json.erase(name);
                mended.push_back(memberPath);
            }
        }
        return verdict;
    }

    void MendList(Field list, Json& json, const std::string& path) {
        // Goes backwards because the JSON shrinks but the list does not. Erasing entry 1 of 3
        // first would move entry 2 to index 1, where it would be checked against the wrong
        // element.
        for (std::size_t i = json.size(); i-- > 0;) {
            if (json[i].is_null() || Mend(list.type->element(list.value, i), json[i], path) != Verdict::Sound) {
                json.erase(i);
                mended.push_back(fmt::format("{}[{}]", path, i));
            }
        }
    }
};

}  // namespace

void RepairStorage(RStorage& storage) {
    Json json;
    // Enumerations go out as numbers because an unknown value has no name to be written by.
    WriteField(json, FieldOf(storage), {.enumsAsNumbers = true});
    Mender mender;
    mender.Mend(FieldOf(storage), json, "");
    if (mender.mended.empty()) return;

    Log::Warning("The save held impossible values, which are dropped: {}", Join(mender.mended, ", "));
    // Up to here only the JSON copy has changed.
    ReadField(json, FieldOf(storage));
}

}  // namespace zarv::inline GAME::inline DAL
