/*
 * Fills described values from JSON in two stages. The text is first parsed event by event into a
 * tree, with a limit on nesting; then a walker goes through the tree and the field types side by
 * side, picks a conversion by the field's kind and writes the result in place. Nested members,
 * list elements and map entries pass through one wrapper that extends a shared path and puts it in
 * front of an error, or reports the error and goes on if asked to. Non-empty references, and
 * validation where a linker is set, are left to that linker.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/json_members.h"
#include "engine/core/strings.h"

namespace zarv {
namespace {

constexpr std::string_view kAxisNames = "xyzw";
/// Far deeper than any file that the game writes or ships.
constexpr std::size_t kDeepestJsonNesting = 200;
/// Every double of smaller magnitude converts to a 64-bit integer.
constexpr double kIntegerLimit = 0x1p63;

// Borrows the string inside the value, so nothing is copied and the result lives as long as the
// value. The library throws if it is not a string, so callers check first.
const std::string& TextOf(const Json& json) {
    return json.get_ref<const std::string&>();
}

[[noreturn]] void ThrowExpected(std::string_view wanted, const Json& json) {
    constexpr std::size_t kLongestQuote = 40;
    // Lists and objects are named by type rather than quoted. The dump escapes everything beyond
    // ASCII, so cutting the quote at 40 bytes cannot split a character, and it replaces invalid
    // UTF-8 instead of throwing inside the error path.
    const std::string found = json.is_structured() ? fmt::format("an {}", json.type_name())
                                                   : json.dump(-1, ' ', true, Json::error_handler_t::replace);
    throw FormatError(fmt::format("expected {} but found {}", wanted, found.substr(0, kLongestQuote)));
}

/// The members of a record, in the order of its `Describe`. Reading an object reads a record for each of its
/// components and each of their parts, nearly all with a few dozen members at most: they are gathered on the stack,
/// where a list on the heap grew several times for each record.
class RecordMembers final : public Fields {
public:
    // `describe` calls back into `Visit`, so the gathering is finished when the constructor
    // returns. The fields below have their initial values before this body runs.
    explicit RecordMembers(Field record) { record.type->describe(record.value, *this); }

    // The span points into this object, so the object has to outlive it and any member found
    // through it.
    std::span<const NamedField> All() const {
        return beyond.empty() ? std::span<const NamedField>(onStack.data(), count) : std::span(beyond);
    }

private:
    static constexpr std::size_t kOnStack = 32;

    void Visit(std::string_view name, Field field, FieldOptions options) override {
        const NamedField member{name, field, options};
        if (count < kOnStack) {
            onStack[count++] = member;
            return;
        }
        // The 33rd member moves the gathering over: the 32 on the stack are copied first, which
        // keeps the order, and from then on `count` stays at 32 and `beyond` holds the full list.
        if (beyond.empty()) beyond.assign(onStack.begin(), onStack.end());
        beyond.push_back(member);
    }

    std::array<NamedField, kOnStack> onStack;
    std::size_t count = 0;
    /// All of them, once there are more than the stack holds.
    std::vector<NamedField> beyond;
};

// Serves a single `ReadField` call: `path` is shared by the nested reads and is in step with the
// value being read.
class Reader {
public:
    explicit Reader(const JsonReadOptions& options) : options(options) {}

    /// Reads one value, and gives any error that arises in it the path of that value.
    void ReadAt(std::string_view step, const Json& json, Field field) {
        // The old length is enough to undo the step. An index gets no dot, so "items", "[2]" and
        // "name" make "items[2].name".
        const std::size_t parentLength = path.size();
        if (!path.empty() && !step.starts_with('[')) path += '.';
        path += step;
        try {
            Read(json, field);
        } catch (const Located&) {
            // Passes through the enclosing reads unchanged, or each would add its own path in
            // front. The path is not cut back here, since the error ends the whole read.
            throw;
        } catch (const std::exception& error) {
            const Located located(path.empty() ? error.what() : fmt::format("{}: {}", path, error.what()));
            // With an empty path there is no member to skip, so a root of the wrong kind throws
            // even when `onBadMember` is set.
            if (!options.onBadMember || path.empty()) throw Located(located);
            options.onBadMember(located);
        }
        path.resize(parentLength);
    }

    /// Carries a path already. It leaves the reader as a plain `JsonError`, so that an outer read adds its own.
    struct Located : JsonError {
        using JsonError::JsonError;
    };

private:
    // The scalar cases convert before they assign, so a value that does not fit throws while the
    // field still holds what it had.
    void Read(const Json& json, Field field) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Bool: field.As<bool>() = Boolean(json); break;
            case FieldKind::Integer: SetWhole(field, Whole(json), json); break;
            case FieldKind::Enum: SetWhole(field, Enumerator(json, type.enumInfo()), json); break;
            // The check comes after the cast: 1e300 is finite as a double but becomes infinite as
            // a float.
            case FieldKind::Float: field.As<float>() = Finite(static_cast<float>(Number(json)), json); break;
            case FieldKind::Double: field.As<double>() = Finite(Number(json), json); break;
            case FieldKind::String: field.As<std::string>() = Text(json); break;
            case FieldKind::Text: type.parse(field.value, Text(json)); break;
            case FieldKind::Custom: type.readJson(field.value, json); break;
            case FieldKind::Vector: ReadVector(json, static_cast<float*>(field.value), type.dimensions); break;
            case FieldKind::Rotation: ReadRotation(json, field.As<Quat>()); break;
            case FieldKind::BoolList: ReadBoolList(json, field.As<std::vector<bool>>()); break;
            case FieldKind::Reference: ReadReference(json, field); break;
            case FieldKind::Record: ReadRecord(json, field); break;
            case FieldKind::List: ReadList(json, field); break;
            case FieldKind::Nullable: ReadNullable(json, field); break;
            case FieldKind::Map: ReadMap(json, field); break;
        }
    }

    bool Boolean(const Json& json) const {
        if (json.is_boolean()) return json.get<bool>();
        if (!options.strict) {
            if (json.is_number()) return json.get<double>() != 0;
            if (json.is_string() && EqualsIgnoringCase(TextOf(json), "true")) return true;
            if (json.is_string() && EqualsIgnoringCase(TextOf(json), "false")) return false;
        }
        ThrowExpected("true or false", json);
    }

    double Number(const Json& json) const {
        if (json.is_number()) return json.get<double>();
        if (json.is_string() && !options.strict) {
            const std::string_view text = TextOf(json);
            double number = 0;
            // Also takes "NaN", "Infinity" and "-Infinity", the texts that the writer uses for
            // such numbers. The whole text has to be consumed, so "12px" is refused.
            const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
            if (error == std::errc() && end == text.end()) return number;
        }
        ThrowExpected("a number", json);
    }

    template <class Number>
    Number Finite(Number number, const Json& json) const {
        if (options.finiteOnly && !std::isfinite(number)) ThrowExpected("a finite number", json);
        return number;
    }

    std::int64_t Whole(const Json& json) const {
        // Checked before the signed read below, which would turn 9223372036854775808 into a
        // negative number.
        if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
            ThrowExpected("a number in range", json);
        }
        if (json.is_number_integer()) return json.get<std::int64_t>();
        if (json.is_string() && !options.strict) return detail::ParseIntegerKey(TextOf(json));
        const double number = Number(json);
        // Lets 3.0 and 1e3 through as 3 and 1000. NaN fails the first test, as it equals nothing,
        // and an infinity, which is its own floor, fails the second. The limit also keeps the cast
        // below defined.
        if (number != std::floor(number) || std::abs(number) >= kIntegerLimit) ThrowExpected("a whole number", json);
        return static_cast<std::int64_t>(number);
    }

    static void SetWhole(Field field, std::int64_t number, const Json& json) {
        // The conversions above work in 64 bits; whether the number fits the field's own type is
        // answered here, by the result of `setInteger`.
        if (!field.type->setInteger(field.value, number)) ThrowExpected("a number in range", json);
    }

    std::int64_t Enumerator(const Json& json, const EnumInfo& info) const {
        // Strict content spells combined flags as a list: members worth 1 and 4 give 5, and an
        // empty list gives 0. A bare 5 is instead looked up as one declared member.
        if (json.is_array() && options.strict) {
            std::int64_t flags = 0;
            for (const Json& flag : json) flags |= Enumerator(flag, info);
            return flags;
        }
        if (!options.strict) return json.is_string() ? detail::ParseEnumKey(info, TextOf(json)) : Whole(json);
        const EnumInfo::Member* member =
            json.is_string() ? info.Find(TextOf(json)) : info.Find(static_cast<int>(Whole(json)));
        if (!member) ThrowExpected(fmt::format("a member of {}", info.Name()), json);
        return member->value;
    }

    std::string Text(const Json& json) const {
        if (json.is_string()) return TextOf(json);
        // A null reads as the empty text in strict mode too, which `ReadReference` relies on to
        // take null as no target.
        if (json.is_null()) return {};
        if (json.is_primitive() && !options.strict) return json.dump();
        ThrowExpected("a text", json);
    }

    /// A list, an object with x, y and z, or one number for every axis.
    void ReadVector(const Json& json, float* axes, int dimensions) const {
        // A list has to hold exactly as many numbers as there are axes. A single number is spread,
        // so 2 gives (2, 2, 2).
        if (!json.is_number() && !json.is_object() && !(json.is_array() && std::ssize(json) == dimensions)) {
            ThrowExpected(fmt::format("{} numbers", dimensions), json);
        }
        for (int axis = 0; axis < dimensions; ++axis) {
            if (!json.is_object()) {
                const Json& number = json.is_array() ? json[axis] : json;
                axes[axis] = Finite(static_cast<float>(Number(number)), number);
            } else if (const auto member = json.find(std::string(1, kAxisNames[axis])); member != json.end()) {
                axes[axis] = Finite(static_cast<float>(Number(*member)), *member);
            }
        }
    }

    void ReadRotation(const Json& json, Quat& rotation) const {
        // Starts from zero and not from the present rotation, so an axis missing from an object
        // means 0 degrees here.
        std::array<float, 3> degrees{};
        ReadVector(json, degrees.data(), 3);
        rotation = FromEuler({degrees[0], degrees[1], degrees[2]});
    }

    void ReadBoolList(const Json& json, std::vector<bool>& list) const {
        if (!json.is_array() && !json.is_null()) ThrowExpected("a list", json);
        // A `std::vector<bool>` packs its elements and has no address for one, so they cannot be
        // read as fields the way `ReadList` does. They are gathered aside, and a bad element
        // leaves the old list whole.
        std::vector<bool> read;
        for (const Json& element : json) read.push_back(Boolean(element));
        list = std::move(read);
    }

    void ReadReference(const Json& json, Field field) const {
        // Unbinds first, so null or an empty text ends as no target. Otherwise the field stays
        // unbound here and the linker gets what it needs to bind it: the field, the text and the
        // path.
        field.type->bind(field.value, nullptr);
        std::string target = Text(json);
        if (target.empty()) return;
        if (!options.linker) throw FormatError("an object can be referred to only from a scene or a template");
        options.linker->OnReference(field, std::move(target), path);
    }

    void ReadRecord(const Json& json, Field record) {
        if (!json.is_object()) {
            if (!record.type->expandShorthand) ThrowExpected("an object", json);
            Json full = Json::object();
            record.type->expandShorthand(json, full);
            // The recursion below goes one level deep because of this check: an expansion that is
            // not an object would otherwise be expanded again.
            if (!full.is_object()) ThrowExpected("an object", json);
            return ReadRecord(full, record);
        }
        const RecordMembers gathered(record);
        const std::span<const NamedField> members = gathered.All();
        // Follows the order of the JSON, not that of `Describe`.
        for (const auto& [key, value] : json.items()) {
            if (const NamedField* member = FindMember(members, key)) {
                if (!KeepsValue(*member, value)) ReadAt(key, value, member->field);
            } else if (options.strict) {
                throw FormatError(fmt::format("unknown field \"{}\"", key));
            }
        }
        if (options.onMissingMember) ReportMissing(json, members);
        // With a linker the check is put off, since references inside the record may still be
        // unbound. Without one it runs at once in strict mode, after the members are filled, and
        // not at all in lenient mode.
        if (record.type->validate && options.linker) {
            options.linker->OnNeedsValidation(record, path);
        } else if (record.type->validate && options.strict) {
            record.type->validate(record.value);
        }
    }

    void ReportMissing(const Json& json, std::span<const NamedField> members) const {
        for (const NamedField& member : members) {
            // The writer leaves such a member out when it is zero, so its absence says nothing
            // about the age of the save.
            if (member.options.omitDefault) continue;
            const bool present = std::ranges::any_of(json.items(), [&](const auto& item) {
                return item.key() == member.name || EqualsIgnoringCase(item.key(), member.name);
            });
            if (!present)
                options.onMissingMember(path.empty() ? std::string(member.name)
                                                     : path + "." + std::string(member.name));
        }
    }

    /// A member that is left out rather than written as null takes a null as if it had been left out.
    bool KeepsValue(const NamedField& member, const Json& json) const {
        return !options.strict && json.is_null() && (member.options.omitNull || member.options.omitDefault);
    }

    const NamedField* FindMember(std::span<const NamedField> members, std::string_view key) const {
        // An exact match goes first, so members whose names differ only in case stay distinct.
        auto found = std::ranges::find(members, key, &NamedField::name);
        if (found == members.end() && !options.strict) {
            found = std::ranges::find_if(members,
                                         [&](const NamedField& each) { return EqualsIgnoringCase(each.name, key); });
        }
        return found == members.end() ? nullptr : &*found;
    }

    void ReadList(const Json& json, Field list) {
        if (!json.is_array() && !json.is_null()) ThrowExpected("a list", json);
        // A null counts as size 0 and so empties the list. The list gets its full size before any
        // element is read.
        list.type->refill(list.value, json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            ReadAt(fmt::format("[{}]", index), json[index], list.type->element(list.value, index));
        }
    }

    void ReadNullable(const Json& json, Field nullable) {
        nullable.type->refill(nullable.value, json.is_null() ? 0 : 1);
        // Calls `Read` and not `ReadAt`, so the value inside adds no step to the path.
        if (!json.is_null()) Read(json, nullable.type->element(nullable.value, 0));
    }

    void ReadMap(const Json& json, Field map) {
        if (!json.is_object() && !json.is_null()) ThrowExpected("an object", json);
        map.type->refill(map.value, 0);
        // `insert` runs before `ReadAt` is entered, so an error it throws belongs to the map's
        // path and not to the entry's.
        for (const auto& [key, value] : json.items()) ReadAt(key, value, map.type->insert(map.value, key));
    }

    const JsonReadOptions& options;
    std::string path;
};

/// Builds the value as the library does, but refuses nesting deeper than any file of ours has, and grows objects by
/// moving their members (the library's own builder copies every member deeply each time an object outgrows its space).
/// Copying and writing a value recurse, so a file of a hundred thousand brackets would otherwise overflow the stack
/// wherever it went.
class NestingLimitedBuilder {
public:
    explicit NestingLimitedBuilder(Json& root) : root(root) {}

    // The lower-case names and the bool results are the interface that the library's parser calls;
    // true tells it to go on.
    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Place(value); }
    bool string(std::string& value) { return Place(value); }
    bool binary(Json::binary_t& value) { return Place(std::move(value)); }

    bool start_object(std::size_t /*size*/) {
        Enter();
        open.push_back(&Add(Json::object()));
        return true;
    }
    bool key(std::string& name) {
        // A repeated name finds the member already there, so the last value wins.
        member = &Member(*open.back(), name);
        return true;
    }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t /*size*/) {
        Enter();
        open.push_back(&Add(Json::array()));
        return true;
    }
    bool end_array() { return Leave(); }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        // A template, so that the exception is thrown with its own type and reaches the handler in
        // `ParseJson`.
        throw error;
    }

private:
    template <class Value>
    bool Place(Value&& value) {
        Add(Json(std::forward<Value>(value)));
        return true;
    }

    /// Where the next value goes: the root, the end of the open list, or the member just named.
    Json& Add(Json value) {
        if (open.empty()) return root = std::move(value);
        if (open.back()->is_array()) return open.back()->emplace_back(std::move(value));
        return *member = std::move(value);
    }

    void Enter() {
        // Runs before the container is added: 200 open ones are accepted, and the 201st throws.
        if (open.size() >= kDeepestJsonNesting) {
            throw JsonError(fmt::format("the values are nested more than {} deep", kDeepestJsonNesting));
        }
    }
    bool Leave() {
        open.pop_back();
        return true;
    }

    Json& root;
    // The pointers hold because values are added only to the innermost container: a parent cannot
    // grow and move its children while one of them is open.
    std::vector<Json*> open;
    // Set by `key` and used by the next `Add`, before anything else can move it.
    Json* member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        Json parsed;
        NestingLimitedBuilder builder(parsed);
        Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                        /*ignore_comments=*/true);
        return parsed;
    } catch (const Json::exception& error) {
        // The library starts its messages with a tag such as [json.exception.parse_error.101];
        // what follows the tag is kept.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

void ReadField(const Json& json, Field field, const JsonReadOptions& options) {
    try {
        Reader(options).ReadAt("", json, field);
    } catch (const Reader::Located& error) {
        throw JsonError(error.what());
    }
}

void ReadFieldText(std::string_view text, Field field, const JsonReadOptions& options) {
    ReadField(ParseJson(text), field, options);
}

}  // namespace zarv
