#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/tracked.h"

namespace zarv::inline GAME {

/// Typed key-value access to the local preferences. Reading a missing key stores its default.
///
/// - A bool, int, float, vector or text has a table of its own; a double or an int64 is narrowed to a float.
/// - An enumeration is stored by name. An unknown or missing name reads as the zero member, whatever the default.
/// - A list of those is stored as one text joined by commas.
/// - A `std::shared_ptr` to a record is kept, handed out again, and written as JSON at every save, so changes made
///   in place are saved. A `std::vector` of records is copied in and out.
class IRepository : public Tracked {
public:
    template <class U>
    U Get(const std::string& key, U defaultVal);

    template <class U>
    void Set(const std::string& key, U value);
    /// A null text is stored as the empty one.
    void Set(const std::string& key, const char* text) { Set(key, std::string(text ? text : "")); }

    /// Appends to the list under the key.
    template <class U>
    void Insert(const std::string& key, U value) {
        auto list = Get(key, std::vector<U>());
        list.push_back(std::move(value));
        Set(key, std::move(list));
    }

    /// `Get` of a record, for a migration: never null, and a text that does not parse throws JsonError.
    template <class U>
    std::shared_ptr<U> GetLegacy(const std::string& key, U defaultVal = {}) {
        return GetBoxed(key, std::make_shared<U>(std::move(defaultVal)), OnBadText::Throw);
    }

    virtual void Delete(const std::string& key) = 0;
    /// A record that has only been set does not exist until the next save.
    virtual bool Exists(const std::string& key) = 0;
    /// Writes the preferences file. Throws when the write fails.
    virtual void Save() = 0;

protected:
    using Scalar = std::variant<bool, int, float, Vec2, Vec3, Vec4, std::string>;

    /// A record or a list of records, of any type.
    struct Boxed {
        std::shared_ptr<void> owner;
        Field field;
    };

    enum class OnBadText { UseDefault, Throw };

private:
    virtual Scalar GetScalar(const std::string& key, const Scalar& defaultVal) = 0;
    virtual void SetScalar(const std::string& key, const Scalar& value) = 0;
    /// `blank` is an empty value of the default's type for the stored text to be read into.
    virtual Field GetRecord(const std::string& key, Boxed defaultVal, Boxed blank, OnBadText onBadText) = 0;
    virtual void SetRecord(const std::string& key, Boxed value) = 0;

    template <class U>
    static constexpr bool kIsWide = std::is_same_v<U, double> || std::is_same_v<U, std::int64_t>;

    template <class U>
    static constexpr bool kIsTextList = false;
    template <class U>
    static constexpr bool kIsTextList<std::vector<U>> =
        std::is_arithmetic_v<U> || NamedEnum<U> || std::is_same_v<U, std::string>;

    template <class U>
    static constexpr bool kIsBoxed = detail::kIsA<U, std::shared_ptr> || detail::kIsA<U, std::vector>;

    template <class U>
    static Boxed Box(U value) {
        const auto owner = std::make_shared<U>(std::move(value));
        return {owner, FieldOf(*owner)};
    }

    template <class U>
    U GetBoxed(const std::string& key, U defaultVal, OnBadText onBadText) {
        return GetRecord(key, Box(std::move(defaultVal)), Box(U()), onBadText).template As<U>();
    }

    template <class U>
    static U FromText(const std::string& text);
};

template <class U>
U IRepository::Get(const std::string& key, U defaultVal) {
    if constexpr (NamedEnum<U>) {
        return FromText<U>(Get(key, std::string()));
    } else if constexpr (kIsWide<U>) {
        const float stored = Get(key, static_cast<float>(defaultVal));
        return std::is_integral_v<U> ? static_cast<U>(Saturate<std::int64_t>(stored)) : static_cast<U>(stored);
    } else if constexpr (kIsTextList<U>) {
        const std::string text = Get(key, std::string());
        if (text.empty()) return defaultVal;
        U list;
        for (const std::string& piece : Split(text, ',')) {
            if (!piece.empty()) list.push_back(FromText<typename U::value_type>(piece));
        }
        return list;
    } else if constexpr (kIsBoxed<U>) {
        return GetBoxed(key, std::move(defaultVal), OnBadText::UseDefault);
    } else {
        return std::get<U>(GetScalar(key, std::move(defaultVal)));
    }
}

template <class U>
void IRepository::Set(const std::string& key, U value) {
    if constexpr (NamedEnum<U>) {
        SetScalar(key, EnumName(value));
    } else if constexpr (kIsWide<U>) {
        SetScalar(key, static_cast<float>(value));
    } else if constexpr (kIsTextList<U>) {
        std::vector<std::string> pieces;
        for (const typename U::value_type& element : value) pieces.push_back(fmt::format("{}", element));
        SetScalar(key, Join(pieces, ","));
    } else if constexpr (kIsBoxed<U>) {
        SetRecord(key, Box(std::move(value)));
    } else {
        SetScalar(key, std::move(value));
    }
}

template <class U>
U IRepository::FromText(const std::string& text) {
    const auto required = [&](auto parsed) {
        if (!parsed) throw FormatError(fmt::format("'{}' does not fit the list's type", text));
        return static_cast<U>(*parsed);
    };
    if constexpr (NamedEnum<U>) {
        return ParseEnum<U>(Trim(text), LetterCase::Ignore).value_or(U{});
    } else if constexpr (std::is_same_v<U, bool>) {
        return required(ParseBool(text));
    } else if constexpr (std::is_same_v<U, int>) {
        return required(ParseInt(text));
    } else if constexpr (std::is_integral_v<U>) {
        return required(ParseLong(text));
    } else if constexpr (std::is_floating_point_v<U>) {
        return required(ParseDouble(text));
    } else {
        return text;
    }
}

}  // namespace zarv::inline GAME
