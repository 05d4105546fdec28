/*
 * Pairs the address of a value with a table of functions for its type, so that code can handle the
 * value without knowing that type at compile time. `FieldOf` makes the pair; `Erased<T>::Type`
 * picks the kind and fills in the functions that belong to it. Containers hand out further
 * `Field`s for their elements, so a walk goes down from one value to the next through the same
 * interface. A `Field` owns nothing and is valid only while the value stays where it is.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// How a field's type is erased, so that the code that reads, writes and copies fields is compiled once and not once
// for each type. A type joins in through its own members:
//
//   a record       void Describe(Fields&)
//                  optionally static void ExpandShorthand(const Json& brief, Json& full), to accept a text or a list
//                  optionally void Validate(), which content loading calls last and which throws to refuse
//   a text value   static T Parse(std::string_view), which throws on a bad text, and ToString()
//   anything else  void ReadJson(const Json&) and void WriteJson(Json&) const
namespace zarv {

using Json = nlohmann::ordered_json;

class Fields;
struct FieldType;

/// A value of any describable type.
struct Field {
    void* value = nullptr;
    const FieldType* type = nullptr;

    // The cast is unchecked: `T` must be the very type that `FieldOf` was called with.
    template <class T>
    T& As() const {
        return *static_cast<T*>(value);
    }
};

// The order carries meaning: the kinds before `Record` are copied whole through `assign`, while
// `Record` and those after it have none. A new kind must be placed on the right side of that
// border.
enum class FieldKind {
    Bool,
    Integer,
    Float,
    Double,
    String,
    Enum,
    Vector,
    Rotation,
    BoolList,
    Text,
    Custom,
    Reference,
    Record,
    List,
    Nullable,
    Map
};

/// The operations on one type. Only those of its kind are set.
struct FieldType {
    FieldKind kind;
    /// Of every kind before `Record`.
    void (*assign)(void* to, const void* from) = nullptr;

    std::int64_t (*integer)(const void*) = nullptr;
    /// False when the number does not fit.
    bool (*setInteger)(void*, std::int64_t) = nullptr;
    const EnumInfo& (*enumInfo)() = nullptr;
    // The number of floats in a `Vector`; 0 for other kinds.
    int dimensions = 0;

    void (*parse)(void*, std::string_view) = nullptr;
    std::string (*text)(const void*) = nullptr;
    void (*readJson)(void*, const Json&) = nullptr;
    void (*writeJson)(const void*, Json&) = nullptr;

    // Null when the reference is empty.
    const Tracked* (*target)(const void*) = nullptr;
    /// False, with nothing changed, when the target is not of the reference's type.
    bool (*bind)(void*, Tracked*) = nullptr;
    const std::type_info* targetType = nullptr;

    void (*describe)(void*, Fields&) = nullptr;
    void (*expandShorthand)(const Json&, Json&) = nullptr;
    void (*validate)(void*) = nullptr;

    /// A nullable counts as a list of none or one.
    std::size_t (*size)(const void*) = nullptr;
    /// Replaces the content by that many new elements.
    void (*refill)(void*, std::size_t) = nullptr;
    Field (*element)(void*, std::size_t) = nullptr;

    // The keys come as text; the fields point at the values inside the map itself.
    std::vector<std::pair<std::string, Field>> (*entries)(void*) = nullptr;
    // Gives the value under the key, made first if the key is new; a repeated key yields the same
    // element again.
    Field (*insert)(void*, std::string_view key) = nullptr;
};

// Declared ahead because the functions in `Erased` call it for the elements of containers.
template <class T>
Field FieldOf(T& value);

namespace detail {

// Matches templates that take types only. `std::array` also takes a number, hence `kIsArray`
// below.
template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

int ParseEnumKey(const EnumInfo& info, std::string_view key);
std::int64_t ParseIntegerKey(std::string_view key);

// Builds the table for `T`. The lambdas capture nothing, so they convert to the plain function
// pointers that `FieldType` holds.
template <class T>
struct Erased {
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }

    static constexpr FieldType Leaf(FieldKind kind) {
        return {.kind = kind, .assign = [](void* to, const void* from) { Of(to) = Of(from); }};
    }

    static constexpr FieldType Whole() {
        FieldType type = Leaf(NamedEnum<T> ? FieldKind::Enum : FieldKind::Integer);
        type.integer = [](const void* value) { return static_cast<std::int64_t>(Of(value)); };
        type.setInteger = [](void* value, std::int64_t number) {
            // An enumeration is checked against int, the type in which `EnumInfo` keeps values,
            // and not against its declared names. For a `std::uint8_t`, 300 is refused and the old
            // value stays.
            if (!std::in_range<std::conditional_t<NamedEnum<T>, int, T>>(number)) return false;
            Of(value) = static_cast<T>(number);
            return true;
        };
        if constexpr (NamedEnum<T>) type.enumInfo = &EnumInfoOf<T>;
        return type;
    }

    static constexpr FieldType Vector() {
        FieldType type = Leaf(FieldKind::Vector);
        // Holds only for a type made of floats without padding: three floats take 12 bytes, and 12
        // / 4 is 3.
        type.dimensions = sizeof(T) / sizeof(float);
        return type;
    }

    static constexpr FieldType Text() {
        FieldType type = Leaf(FieldKind::Text);
        // When `Parse` throws, the assignment is not reached and the old value stays.
        type.parse = [](void* value, std::string_view text) { Of(value) = T::Parse(text); };
        type.text = [](const void* value) { return std::string(Of(value).ToString()); };
        return type;
    }

    static constexpr FieldType Custom() {
        FieldType type = Leaf(FieldKind::Custom);
        type.readJson = [](void* value, const Json& json) { Of(value).ReadJson(json); };
        type.writeJson = [](const void* value, Json& json) { Of(value).WriteJson(json); };
        return type;
    }

    static constexpr FieldType Reference() {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
        FieldType type = Leaf(FieldKind::Reference);
        type.target = [](const void* value) { return Of(value) ? &AsTracked(*Of(value)) : nullptr; };
        type.bind = [](void* value, Tracked* candidate) {
            auto* target = dynamic_cast<Target*>(candidate);
            // A null candidate passes and empties the reference; only an object of another type is
            // refused.
            if (candidate && !target) return false;
            Of(value) = T(target);
            return true;
        };
        type.targetType = &typeid(Target);
        return type;
    }

    static constexpr FieldType Record() {
        FieldType type{FieldKind::Record};
        type.describe = [](void* value, Fields& fields) { Of(value).Describe(fields); };
        // The pointer stays null for a type without the member, so a caller must test it, as it
        // must `validate`.
        if constexpr (requires { &T::ExpandShorthand; }) type.expandShorthand = &T::ExpandShorthand;
        if constexpr (requires(T value) { value.Validate(); }) {
            type.validate = [](void* value) { Of(value).Validate(); };
        }
        return type;
    }

    static constexpr FieldType List() {
        FieldType type{FieldKind::List};
        type.size = [](const void* value) { return Of(value).size(); };
        type.refill = [](void* value, std::size_t count) {
            if constexpr (kIsArray<T>) {
                // An array cannot change its length, so a list of 2 for an array of 3 throws
                // before anything is overwritten.
                if (count != Of(value).size()) throw FormatError("the list has the wrong length");
                Of(value) = {};
            } else {
                // Parentheses matter: `T(3)` is three default elements, whereas braces could make
                // one element with the value 3. The old elements are gone, and with them the
                // target of any `Field` taken from them.
                Of(value) = T(count);
            }
        };
        // The index is not checked; it must be below `size`.
        type.element = [](void* value, std::size_t index) { return FieldOf(Of(value)[index]); };
        return type;
    }

    static constexpr FieldType Nullable() {
        FieldType type{FieldKind::Nullable};
        type.size = [](const void* value) -> std::size_t { return Of(value) ? 1 : 0; };
        type.refill = [](void* value, std::size_t count) {
            // The old value goes first, so a refill by one starts from a fresh default. For a
            // `shared_ptr`, other holders keep the old object unchanged.
            Of(value).reset();
            if (count == 0) return;
            if constexpr (kIsA<T, std::optional>) {
                Of(value) = typename T::value_type();
            } else {
                Of(value) = std::make_shared<typename T::element_type>();
            }
        };
        // The index is ignored, and the value must be present: call this only when `size` gives 1.
        type.element = [](void* value, std::size_t) { return FieldOf(*Of(value)); };
        return type;
    }

    static constexpr FieldType Map() {
        using Key = typename T::key_type;
        FieldType type{FieldKind::Map};
        // The count is ignored, since a map cannot make elements without keys; `insert` adds them
        // one at a time.
        type.refill = [](void* value, std::size_t) { Of(value).clear(); };
        type.entries = [](void* value) {
            std::vector<std::pair<std::string, Field>> entries;
            // An enumeration key is written as its member's name, through the formatter in enum.h,
            // and `insert` takes such text back.
            for (auto& [key, mapped] : Of(value)) entries.emplace_back(fmt::to_string(key), FieldOf(mapped));
            return entries;
        };
        type.insert = [](void* value, std::string_view key) {
            if constexpr (NamedEnum<Key>) {
                return FieldOf(Of(value)[static_cast<Key>(ParseEnumKey(EnumInfoOf<Key>(), key))]);
            } else if constexpr (std::is_integral_v<Key>) {
                return FieldOf(Of(value)[static_cast<Key>(ParseIntegerKey(key))]);
            } else {
                return FieldOf(Of(value)[Key(key)]);
            }
        };
        return type;
    }

    // The first match wins, so the order matters. `bool` comes before the integers because it
    // counts as integral. `std::vector<bool>` comes before other vectors because its packed
    // elements have no address for a `Field` to hold. A type with both `ReadJson` and `Describe`
    // is `Custom`.
    static constexpr FieldType Type() {
        // clang-format off
        if constexpr (std::is_same_v<T, bool>) return Leaf(FieldKind::Bool);
        else if constexpr (std::is_integral_v<T> || NamedEnum<T>) return Whole();
        else if constexpr (std::is_same_v<T, float>) return Leaf(FieldKind::Float);
        else if constexpr (std::is_same_v<T, double>) return Leaf(FieldKind::Double);
        else if constexpr (std::is_same_v<T, std::string>) return Leaf(FieldKind::String);
        else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) return Vector();
        else if constexpr (std::is_same_v<T, Quat>) return Leaf(FieldKind::Rotation);
        else if constexpr (std::is_same_v<T, std::vector<bool>>) return Leaf(FieldKind::BoolList);
        else if constexpr (kIsA<T, Ref>) return Reference();
        else if constexpr (kIsA<T, std::vector> || kIsArray<T>) return List();
        else if constexpr (kIsA<T, std::optional> || kIsA<T, std::shared_ptr>) return Nullable();
        else if constexpr (kIsA<T, std::map>) return Map();
        else if constexpr (requires(T& value, const Json& json) { value.ReadJson(json); }) return Custom();
        else if constexpr (requires(T& value, Fields& fields) { value.Describe(fields); }) return Record();
        else if constexpr (requires(std::string_view text) { T::Parse(text).ToString(); }) return Text();
        else static_assert(sizeof(T) == 0, "This type cannot be a field: see the top of field_type.h");
        // clang-format on
    }
};

}  // namespace detail

template <class T>
Field FieldOf(T& value) {
    // One table for each type, shared by its fields and alive until the program ends. Building it
    // does not build those of the element types, which are reached only when `element`, `entries`
    // or `insert` runs, so a type may contain a list of itself.
    static const FieldType type = detail::Erased<T>::Type();
    return {std::addressof(value), &type};
}

}  // namespace zarv
