/*
 * Turns described values into JSON by two routes that have to agree. One builds a tree, for
 * callers that want a `Json` or indented text; the other appends compact text directly. Both
 * choose by the field's kind, pass the choice between enumeration names and numbers down as an
 * argument, and keep a stack of the records being written to stop at one that contains itself.
 * Each value tells its caller whether it is null, zero or unfit, and the enclosing record then
 * decides to leave it out. A change to the format of one route needs the same change in the other.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/json.h"

namespace zarv {
namespace {

/// JSON has no number for these, so they go out as the texts that the reader takes back.
Json NumberJson(double number) {
    // The library would dump such a number as null, and the reader could not tell which one it had
    // been.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

/// Goes through the float's shortest text, so that 0.1f is written as 0.1.
Json NumberJson(float number) {
    // Widening 0.1f directly gives 0.10000000149011612. Its shortest text is "0.1", and reading
    // that as a double gives the 0.1 that is then written.
    const std::string text = fmt::to_string(number);
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return NumberJson(widened);
}

Json VectorJson(const float* axes, int dimensions) {
    Json json = Json::object();
    // The letters limit a vector to four axes. The reader looks the axes up by the same names.
    for (int axis = 0; axis < dimensions; ++axis) json[std::string(1, "xyzw"[axis])] = NumberJson(axes[axis]);
    return json;
}

bool IsOmitted(const NamedField& member, const Json& json) {
    if (json.is_null()) return member.options.omitNull || member.options.omitDefault;
    // A nullable that holds 0 is still written, because leaving it out would read as no value.
    if (!member.options.omitDefault || member.field.type->kind == FieldKind::Nullable) return false;
    // Asks the stored value and not the JSON: an enumeration written by name is a text there, even
    // when its value is zero.
    if (member.field.type->integer) return member.field.type->integer(member.field.value) == 0;
    // Two tests, since the library does not hold false and 0 equal. A text, list or object matches
    // neither, so an empty list or a vector of zeros is written even with `omitDefault`.
    return json == false || json == 0;
}

/// Stands for a number that a save leaves out.
bool IsUnfit(const Json& json) {
    // If a custom type's `writeJson` hands back a discarded value, both writers treat it as unfit
    // too, whatever `finiteOnly` says.
    return json.is_discarded();
}

// Builds the tree from the inside out. One instance serves one call, as `openRecords` describes
// the way from the root to the value at hand.
class Writer {
public:
    explicit Writer(const JsonWriteOptions& options) : finiteOnly(options.finiteOnly) {}

    Json Write(Field field, bool enumsAsNumbers) {
        Json json = WriteAny(field, enumsAsNumbers);
        // The value is built first and judged by its JSON afterwards. A discarded result is a
        // message to the caller: `WriteRecord` drops the member, and `Element` puts a 0 in its
        // place.
        if (finiteOnly && HasNonFiniteNumber(json, *field.type)) return Json(Json::value_t::discarded);
        return json;
    }

    /// A value that stands where nothing can be left out.
    Json Element(Field field, bool enumsAsNumbers) {
        Json json = Write(field, enumsAsNumbers);
        // In a list, leaving an element out would shift those after it: with `finiteOnly`, 1,
        // infinity and 3 become [1,0,3].
        return IsUnfit(json) ? Json(0) : json;
    }

private:
    /// Numbers and vectors go out as texts when they are not finite.
    static bool HasNonFiniteNumber(const Json& json, const FieldType& type) {
        const auto isNonFinite = [](const Json& number) { return number.is_string(); };
        switch (type.kind) {
            case FieldKind::Float:
            case FieldKind::Double: return isNonFinite(json);
            case FieldKind::Vector:
            // Goes over the axis values of the object, so one bad axis makes the whole vector
            // unfit.
            case FieldKind::Rotation: return std::ranges::any_of(json, isNonFinite);
            default: return false;
        }
    }

    Json WriteAny(Field field, bool enumsAsNumbers) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Bool: return field.As<bool>();
            case FieldKind::Integer: return type.integer(field.value);
            case FieldKind::Enum: return WriteEnum(field, enumsAsNumbers);
            case FieldKind::Float: return NumberJson(field.As<float>());
            case FieldKind::Double: return NumberJson(field.As<double>());
            case FieldKind::String: return field.As<std::string>();
            case FieldKind::Text: return type.text(field.value);
            case FieldKind::BoolList: return field.As<std::vector<bool>>();
            case FieldKind::Vector: return VectorJson(static_cast<const float*>(field.value), type.dimensions);
            case FieldKind::Rotation: {
                // Written as angles per axis, which is what the reader's `ReadRotation` turns back
                // into a quaternion.
                const Vec3 degrees = ToEuler(field.As<Quat>());
                // The temporary array lives until the end of the full expression, so the pointer
                // is good for the whole call.
                return VectorJson(std::array{degrees.x, degrees.y, degrees.z}.data(), 3);
            }
            case FieldKind::Custom: {
                Json json;
                type.writeJson(field.value, json);
                return json;
            }
            case FieldKind::Reference: {
                // Only the target's name is written, not its contents; no target gives null.
                const Tracked* target = type.target(field.value);
                return target ? Json(target->DebugName()) : Json();
            }
            case FieldKind::Record: return WriteRecord(field, enumsAsNumbers);
            case FieldKind::Nullable:
                return type.size(field.value) > 0 ? Element(type.element(field.value, 0), enumsAsNumbers) : Json();
            case FieldKind::List: {
                Json json = Json::array();
                for (std::size_t index = 0; index < type.size(field.value); ++index) {
                    json.push_back(Element(type.element(field.value, index), enumsAsNumbers));
                }
                return json;
            }
            case FieldKind::Map: {
                Json json = Json::object();
                for (const auto& [key, entry] : type.entries(field.value)) json[key] = Element(entry, enumsAsNumbers);
                return json;
            }
        }
        return {};
    }

    static Json WriteEnum(Field field, bool asNumber) {
        const auto value = static_cast<int>(field.type->integer(field.value));
        // A value that no single member has, such as a combination of flags without a name of its
        // own, falls back to its number.
        const EnumInfo::Member* member = asNumber ? nullptr : field.type->enumInfo().Find(value);
        return member ? Json(member->name) : Json(value);
    }

    Json WriteRecord(Field record, bool enumsAsNumbers) {
        // The type is compared as well as the address, because a record that is the first member
        // of another can share its address.
        const auto isThisRecord = [&](Field open) { return open.value == record.value && open.type == record.type; };
        // Looks only at the records still open, so one that is shared by two siblings is written
        // in full twice.
        if (std::ranges::any_of(openRecords, isThisRecord)) return {};

        openRecords.push_back(record);
        Json json = Json::object();
        for (const NamedField& member : MembersOf(record)) {
            // `enumAsName` acts on the whole subtree: once it turns numbers off for a member, the
            // records and lists inside write names too.
            Json value = Write(member.field, enumsAsNumbers && !member.options.enumAsName);
            if (!IsUnfit(value) && !IsOmitted(member, value)) json[std::string(member.name)] = std::move(value);
        }
        openRecords.pop_back();
        return json;
    }

    std::vector<Field> openRecords;
    bool finiteOnly;
};

/// Writes compact JSON straight into one text, byte for byte what building the `Json` above and dumping it gives,
/// without a value per element.
class TextWriter {
public:
    // Appends to the caller's text and keeps what is there. Cutting back is done to a remembered
    // length, not to zero.
    TextWriter(const JsonWriteOptions& options, std::string& out) : out(out), finiteOnly(options.finiteOnly) {}

    /// What a written value is, as far as leaving a member out goes.
    enum class Written { Null, FalseOrZero, Other, Unfit };

    /// Writes the value; an unfit one is to be cut off again by the caller.
    Written Write(Field field, bool enumsAsNumbers) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Bool: {
                const bool value = field.As<bool>();
                out += value ? "true" : "false";
                return value ? Written::Other : Written::FalseOrZero;
            }
            case FieldKind::Integer: return WriteInteger(type.integer(field.value));
            case FieldKind::Enum: return WriteEnum(field, enumsAsNumbers);
            case FieldKind::Float: return Fit(WriteNumber(field.As<float>()));
            case FieldKind::Double: return Fit(WriteNumber(field.As<double>()));
            case FieldKind::String: WriteString(field.As<std::string>()); return Written::Other;
            case FieldKind::Text: WriteString(type.text(field.value)); return Written::Other;
            case FieldKind::BoolList: {
                out += '[';
                bool first = true;
                for (const bool value : field.As<std::vector<bool>>()) {
                    // Puts a comma before each element but the first.
                    if (!std::exchange(first, false)) out += ',';
                    out += value ? "true" : "false";
                }
                out += ']';
                return Written::Other;
            }
            case FieldKind::Vector: return WriteVector(static_cast<const float*>(field.value), type.dimensions);
            case FieldKind::Rotation: {
                const Vec3 degrees = ToEuler(field.As<Quat>());
                return WriteVector(std::array{degrees.x, degrees.y, degrees.z}.data(), 3);
            }
            case FieldKind::Custom: {
                Json json;
                type.writeJson(field.value, json);
                // Tested before anything is appended, as a discarded value has no JSON text.
                if (IsUnfit(json)) return Written::Unfit;
                out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
                if (json.is_null()) return Written::Null;
                return json == false || json == 0 ? Written::FalseOrZero : Written::Other;
            }
            case FieldKind::Reference: {
                const Tracked* target = type.target(field.value);
                if (!target) return WriteNull();
                WriteString(target->DebugName());
                return Written::Other;
            }
            case FieldKind::Record: return WriteRecord(field, enumsAsNumbers);
            case FieldKind::Nullable:
                // Passes on the result of the value inside, so a nullable holding 0 reports zero.
                // `MemberWriter` therefore has to look at the kind before it omits.
                return type.size(field.value) > 0 ? Element(type.element(field.value, 0), enumsAsNumbers) : WriteNull();
            case FieldKind::List: {
                out += '[';
                for (std::size_t index = 0; index < type.size(field.value); ++index) {
                    if (index > 0) out += ',';
                    // The result can be ignored, since `Element` has already replaced an unfit
                    // value.
                    Element(type.element(field.value, index), enumsAsNumbers);
                }
                out += ']';
                return Written::Other;
            }
            case FieldKind::Map: {
                out += '{';
                bool first = true;
                for (const auto& [key, entry] : type.entries(field.value)) {
                    if (!std::exchange(first, false)) out += ',';
                    WriteString(key);
                    out += ':';
                    Element(entry, enumsAsNumbers);
                }
                out += '}';
                return Written::Other;
            }
        }
        return WriteNull();
    }

    /// A value that stands where nothing can be left out.
    Written Element(Field field, bool enumsAsNumbers) {
        // Remembers where the value begins, so that whatever an unfit one has written can be cut
        // off before the 0 goes in.
        const std::size_t start = out.size();
        const Written written = Write(field, enumsAsNumbers);
        if (written != Written::Unfit) return written;
        out.resize(start);
        out += '0';
        return Written::FalseOrZero;
    }

private:
    /// Writes each member as its record's `Describe` names it.
    class MemberWriter final : public Fields {
    public:
        MemberWriter(TextWriter& writer, bool enumsAsNumbers) : writer(writer), enumsAsNumbers(enumsAsNumbers) {}

    private:
        void Visit(std::string_view name, Field field, FieldOptions options) override {
            std::string& out = writer.out;
            // Taken before the comma, so that cutting back removes comma, name and value together.
            const std::size_t start = out.size();
            if (!first) out += ',';
            writer.WriteString(name);
            out += ':';
            const Written written = writer.Write(field, enumsAsNumbers && !options.enumAsName);
            if (written == Written::Unfit || IsOmitted(options, field, written)) {
                out.resize(start);
            } else {
                // Cleared only by a member that stays. If the first member is omitted and the
                // second kept, the second still goes without a comma.
                first = false;
            }
        }

        // The same decisions as the tree's `IsOmitted`, made from `Written` because there is no
        // `Json` to look at. The two have to be changed together.
        static bool IsOmitted(FieldOptions options, Field field, Written written) {
            if (written == Written::Null) return options.omitNull || options.omitDefault;
            if (!options.omitDefault || field.type->kind == FieldKind::Nullable) return false;
            if (field.type->integer) return field.type->integer(field.value) == 0;
            return written == Written::FalseOrZero;
        }

        TextWriter& writer;
        bool enumsAsNumbers;
        bool first = true;
    };

    // Meant to wrap a call of `WriteNumber`, which has just set `lastNumber`; after any other
    // write the result would be that of an earlier number.
    Written Fit(bool isFinite) const { return isFinite || !finiteOnly ? lastNumber : Written::Unfit; }

    Written WriteNull() {
        out += "null";
        return Written::Null;
    }

    Written WriteInteger(std::int64_t number) {
        // The longest 64-bit number, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        std::array<char, 24> buffer;
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
        out.append(buffer.data(), end);
        return number == 0 ? Written::FalseOrZero : Written::Other;
    }

    /// As NumberJson; false when the number is not finite and went out as a text.
    bool WriteNumber(double number) {
        if (std::isnan(number)) {
            out += "\"NaN\"";
        } else if (std::isinf(number)) {
            out += number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        } else {
            std::array<char, 64> buffer;
            // The routine that the library's dump uses itself, so the digits agree with the
            // tree's, down to 1.0 keeping its decimal.
            const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
            out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
            // The comparison takes in negative zero, as the tree's comparison with 0 does.
            lastNumber = number == 0 ? Written::FalseOrZero : Written::Other;
            return true;
        }
        lastNumber = Written::Other;
        return false;
    }

    bool WriteNumber(float number) {
        const std::string text = fmt::to_string(number);
        // The same detour through the shortest text as in `NumberJson`, so both routes write the
        // same double.
        double widened = number;
        std::from_chars(text.data(), text.data() + text.size(), widened);
        return WriteNumber(widened);
    }

    Written WriteVector(const float* axes, int dimensions) {
        bool isFinite = true;
        out += '{';
        for (int axis = 0; axis < dimensions; ++axis) {
            if (axis > 0) out += ',';
            out += "\"";
            out += "xyzw"[axis];
            out += "\":";
            // The call has to stand on the left of `&&`: the other way round, the axes after a
            // number that is not finite would be skipped and their values missing from the text.
            isFinite = WriteNumber(axes[axis]) && isFinite;
        }
        out += '}';
        // A vector of zeros counts as `Other`, just as an object in the tree equals neither false
        // nor 0.
        return isFinite || !finiteOnly ? Written::Other : Written::Unfit;
    }

    Written WriteEnum(Field field, bool asNumber) {
        const auto value = static_cast<int>(field.type->integer(field.value));
        const EnumInfo::Member* member = asNumber ? nullptr : field.type->enumInfo().Find(value);
        // Reports zero for a 0 written as a number, while a name gives `Other`. `MemberWriter`
        // does not depend on the difference, as it asks the stored integer.
        if (!member) return WriteInteger(value);
        WriteString(member->name);
        return Written::Other;
    }

    /// Escapes as the dump does. A text with bytes beyond ASCII, rare in our files, is left to the dump itself, which
    /// also replaces what is not UTF-8. Most texts need nothing escaped, but the preferences hold records written as
    /// texts, with a quote every few bytes: so the escaped size is counted first, and the text written in one piece.
    /// Both passes take eight bytes at a time, and only a word with a byte to escape is gone through byte by byte.
    void WriteString(std::string_view text) {
        // Rounded down to whole words: of 21 bytes, 16 are taken by words and the last five one at
        // a time.
        const std::size_t words = text.size() / 8 * 8;
        std::size_t escapedSize = text.size();
        for (std::size_t index = 0; index < words; index += 8) {
            const std::uint64_t word = Word(text.data() + index);
            // Has to come first, because the tests below hold only for ASCII. Nothing is written
            // before the count is complete, so handing over here leaves no half-written text.
            if ((word & kHighBits) != 0) return WriteByDump(text);
            if (ControlBytes(word) != 0) {
                // A control takes two or six bytes, so the table is asked for each byte of the
                // word. Quotes and backslashes in it are counted by the same loop.
                for (std::size_t each = index; each < index + 8; ++each) {
                    escapedSize += kEscapedSizes[static_cast<unsigned char>(text[each])] - 1;
                }
            } else {
                // One high bit is set for each byte to escape, and each adds one byte. For the
                // eight bytes of say "hi" that is two, so the escaped size is 10 and the text
                // grows by 12 with its quotes.
                escapedSize += static_cast<std::size_t>(std::popcount(QuotedBytes(word)));
            }
        }
        for (std::size_t index = words; index < text.size(); ++index) {
            const auto byte = static_cast<unsigned char>(text[index]);
            if (byte >= 0x80) return WriteByDump(text);
            escapedSize += kEscapedSizes[byte] - 1;
        }

        const std::size_t start = out.size();
        // The second pass writes through a bare pointer with no bounds check, so it has to produce
        // exactly the size counted here. Both passes take their sizes from the same table and
        // masks.
        out.resize(start + escapedSize + 2);
        char* cursor = out.data() + start;
        *cursor++ = '"';
        // Equal sizes mean that nothing needs escaping, as no escape is as short as one byte.
        if (escapedSize == text.size()) {
            cursor = std::ranges::copy(text, cursor).out;
        } else {
            for (std::size_t index = 0; index < words; index += 8) {
                const std::uint64_t word = Word(text.data() + index);
                if ((ControlBytes(word) | QuotedBytes(word)) == 0) {
                    std::memcpy(cursor, text.data() + index, 8);
                    cursor += 8;
                } else {
                    for (std::size_t each = index; each < index + 8; ++each) {
                        cursor = Escape(static_cast<unsigned char>(text[each]), cursor);
                    }
                }
            }
            for (std::size_t index = words; index < text.size(); ++index) {
                cursor = Escape(static_cast<unsigned char>(text[index]), cursor);
            }
        }
        *cursor = '"';
    }

    void WriteByDump(std::string_view text) {
        // The dump puts the quotes around the text itself.
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    static constexpr std::uint64_t kHighBits = 0x8080808080808080;
    // Multiplying by it copies a byte into all eight places: 0x22 becomes 0x2222222222222222.
    static constexpr std::uint64_t kEachByte = 0x0101010101010101;

    static std::uint64_t Word(const char* bytes) {
        std::uint64_t word = 0;
        // Copied because the text may start at any address. The byte order of the machine does not
        // matter, as the masks are only counted or compared with zero.
        std::memcpy(&word, bytes, sizeof(word));
        return word;
    }

    /// The high bit of each byte of an ASCII word that is zero, and of no other: no byte carries into the next.
    static std::uint64_t ZeroBytes(std::uint64_t word) { return ~((word + ~kHighBits) | word) & kHighBits; }

    /// Of an ASCII word, the bytes that are a quote or a backslash, which take two once escaped.
    static std::uint64_t QuotedBytes(std::uint64_t word) {
        // The exclusive or turns the byte looked for into zero and leaves the others non-zero. In
        // `ZeroBytes`, 0x00 plus 0x7f stays below 0x80 while 0x01 plus 0x7f reaches it, which
        // tells them apart.
        return ZeroBytes(word ^ ('"' * kEachByte)) | ZeroBytes(word ^ ('\\' * kEachByte));
    }

    /// Of an ASCII word, the controls: a byte below 0x20 is the one that adding 0x60 leaves below 0x80.
    static std::uint64_t ControlBytes(std::uint64_t word) { return ~(word + 0x60 * kEachByte) & kHighBits; }

    /// Writes one ASCII byte as the dump escapes it, and returns where the next goes.
    static char* Escape(unsigned char byte, char* cursor) {
        // The table has 128 entries, so the byte has to be ASCII; `WriteString` has sent other
        // texts to the dump by then.
        if (kEscapedSizes[byte] == 1) {
            *cursor = static_cast<char>(byte);
            return cursor + 1;
        }
        *cursor++ = '\\';
        switch (byte) {
            case '"': *cursor++ = '"'; break;
            case '\\': *cursor++ = '\\'; break;
            case '\b': *cursor++ = 'b'; break;
            case '\f': *cursor++ = 'f'; break;
            case '\n': *cursor++ = 'n'; break;
            case '\r': *cursor++ = 'r'; break;
            case '\t': *cursor++ = 't'; break;
            default:
                for (const char each : {'u', '0', '0', "0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xf]})
                    *cursor++ = each;
        }
        return cursor;
    }

    /// How many bytes each ASCII byte takes once escaped: a quote, a backslash and the controls with a letter of their
    /// own take two, the other controls six (as \u001f).
    static constexpr std::array<std::uint8_t, 0x80> kEscapedSizes = [] {
        std::array<std::uint8_t, 0x80> sizes{};
        // Sets the general rule first; the loop after it then lowers the controls that have a
        // letter from six to two and raises the quote and the backslash from one.
        for (std::size_t byte = 0; byte < sizes.size(); ++byte) sizes[byte] = byte < 0x20 ? 6 : 1;
        for (const char escaped : {'"', '\\', '\b', '\f', '\n', '\r', '\t'})
            sizes[static_cast<unsigned char>(escaped)] = 2;
        return sizes;
    }();

    Written WriteRecord(Field record, bool enumsAsNumbers) {
        const auto isThisRecord = [&](Field open) { return open.value == record.value && open.type == record.type; };
        // The null goes out after the member's name, and `MemberWriter` cuts both off again if the
        // member omits nulls.
        if (std::ranges::any_of(openRecords, isThisRecord)) return WriteNull();

        openRecords.push_back(record);
        out += '{';
        // A new one for each record, so that the comma state of a nested record does not disturb
        // that of the outer one.
        MemberWriter members(*this, enumsAsNumbers);
        record.type->describe(record.value, members);
        out += '}';
        openRecords.pop_back();
        return Written::Other;
    }

    std::string& out;
    std::vector<Field> openRecords;
    /// Of the number written last.
    Written lastNumber = Written::Other;
    bool finiteOnly;
};

}  // namespace

void WriteField(Json& json, Field field, const JsonWriteOptions& options) {
    // Goes through `Element` because a root cannot be left out: with `finiteOnly`, an infinite
    // number on its own is written as 0.
    json = Writer(options).Element(field, options.enumsAsNumbers);
}

std::string WriteFieldText(Field field, const JsonWriteOptions& options) {
    // Indented text takes the way through the tree, as `TextWriter` knows only the compact form.
    if (options.indented) {
        constexpr int kIndent = 2;
        return Writer(options)
            .Element(field, options.enumsAsNumbers)
            .dump(kIndent, ' ', false, Json::error_handler_t::replace);
    }
    std::string text;
    TextWriter(options, text).Element(field, options.enumsAsNumbers);
    return text;
}

}  // namespace zarv
