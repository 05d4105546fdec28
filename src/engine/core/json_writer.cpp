#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace zarv {
namespace {

/// JSON has no number for these, so they go out as the texts that the reader takes back.
Json NumberJson(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

/// Goes through the float's shortest text, so that 0.1f is written as 0.1.
Json NumberJson(float number) {
    const std::string text = fmt::to_string(number);
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return NumberJson(widened);
}

Json VectorJson(const float* axes, int dimensions) {
    Json json = Json::object();
    for (int axis = 0; axis < dimensions; ++axis) json[std::string(1, "xyzw"[axis])] = NumberJson(axes[axis]);
    return json;
}

bool IsOmitted(const NamedField& member, const Json& json) {
    if (json.is_null()) return member.options.omitNull || member.options.omitDefault;
    if (!member.options.omitDefault || member.field.type->kind == FieldKind::Nullable) return false;
    if (member.field.type->integer) return member.field.type->integer(member.field.value) == 0;
    return json == false || json == 0;
}

/// Stands for a number that a save leaves out.
bool IsUnfit(const Json& json) {
    return json.is_discarded();
}

class Writer {
public:
    explicit Writer(const JsonWriteOptions& options) : finiteOnly(options.finiteOnly) {}

    Json Write(Field field, bool enumsAsNumbers) {
        Json json = WriteAny(field, enumsAsNumbers);
        if (finiteOnly && HasNonFiniteNumber(json, *field.type)) return Json(Json::value_t::discarded);
        return json;
    }

    /// A value that stands where nothing can be left out.
    Json Element(Field field, bool enumsAsNumbers) {
        Json json = Write(field, enumsAsNumbers);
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
                const Vec3 degrees = ToEuler(field.As<Quat>());
                return VectorJson(std::array{degrees.x, degrees.y, degrees.z}.data(), 3);
            }
            case FieldKind::Custom: {
                Json json;
                type.writeJson(field.value, json);
                return json;
            }
            case FieldKind::Reference: {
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
        const EnumInfo::Member* member = asNumber ? nullptr : field.type->enumInfo().Find(value);
        return member ? Json(member->name) : Json(value);
    }

    Json WriteRecord(Field record, bool enumsAsNumbers) {
        const auto isThisRecord = [&](Field open) { return open.value == record.value && open.type == record.type; };
        if (std::ranges::any_of(openRecords, isThisRecord)) return {};

        openRecords.push_back(record);
        Json json = Json::object();
        for (const NamedField& member : MembersOf(record)) {
            Json value = Write(member.field, enumsAsNumbers && !member.options.enumAsName);
            if (!IsUnfit(value) && !IsOmitted(member, value)) json[std::string(member.name)] = std::move(value);
        }
        openRecords.pop_back();
        return json;
    }

    std::vector<Field> openRecords;
    bool finiteOnly;
};

}  // namespace

void WriteField(Json& json, Field field, const JsonWriteOptions& options) {
    json = Writer(options).Element(field, options.enumsAsNumbers);
}

std::string WriteFieldText(Field field, const JsonWriteOptions& options) {
    constexpr int kIndent = 2;
    return Writer(options)
        .Element(field, options.enumsAsNumbers)
        .dump(options.indented ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zarv
