#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace zarv {

struct JsonWriteOptions {
    bool enumsAsNumbers = false;
    bool indented = false;
    /// For saves: a member that holds a number that is not finite (a vector with such an axis included) is left out,
    /// so that a load gives it its initial value, and such an element of a list or a map is written as 0.
    bool finiteOnly = false;
};

/// Hears of what only a content loader can settle. The paths are those of the members.
class JsonLinker {
public:
    virtual void OnReference(Field reference, std::string target, std::string path) = 0;
    virtual void OnNeedsValidation(Field record, std::string path) = 0;

protected:
    ~JsonLinker() = default;
};

struct JsonReadOptions {
    /// Strict reading, for content, refuses unknown members, undeclared enumeration values and values of a merely
    /// convertible type. Otherwise unknown members are skipped, names fall back to ignoring case, and numbers,
    /// booleans and texts convert into each other.
    bool strict = false;
    JsonLinker* linker = nullptr;
    /// When set, a member that does not fit keeps its value and is reported here, and reading goes on.
    std::function<void(const JsonError&)> onBadMember;
    /// For saves: a number that is not finite does not fit, whether written as a text or too large for its type.
    bool finiteOnly = false;
    /// When set, hears the path of each member that an object lacks: older saves lack the members added since. One
    /// that is left out while zero is not told of, and one left out while null is, since it may have been written.
    std::function<void(const std::string& path)> onMissingMember;
};

/// Parses JSON that may hold comments. Nesting deeper than any file of ours throws too. Throws `JsonError`.
Json ParseJson(std::string_view text);

/// Fills the value in place. A record keeps the members that the JSON lacks; lists, maps and nullables are replaced.
/// Throws `JsonError`.
void ReadField(const Json& json, Field field, const JsonReadOptions& options = {});
void ReadFieldText(std::string_view text, Field field, const JsonReadOptions& options = {});

/// Members are written in `Describe`'s order; a shared record that contains itself is written as null there.
void WriteField(Json& json, Field field, const JsonWriteOptions& options = {});
std::string WriteFieldText(Field field, const JsonWriteOptions& options = {});

/// Copies deeply between two values of one type. `onReference` is given each `Ref` of the copy.
void CopyField(Field from, Field to, const std::function<void(Field)>& onReference = {});

template <class T>
std::string ToJson(const T& value, const JsonWriteOptions& options = {}) {
    return WriteFieldText(FieldOf(const_cast<T&>(value)), options);
}

template <class T>
void FillFromJson(std::string_view text, T& value, const JsonReadOptions& options = {}) {
    ReadFieldText(text, FieldOf(value), options);
}

template <class T>
T FromJson(std::string_view text, const JsonReadOptions& options = {}) {
    T value{};
    FillFromJson(text, value, options);
    return value;
}

/// A copy that shares no record or list with the original.
template <class T>
T DeepCopy(const T& value) {
    T copy{};
    CopyField(FieldOf(const_cast<T&>(value)), FieldOf(copy));
    return copy;
}

}  // namespace zarv
