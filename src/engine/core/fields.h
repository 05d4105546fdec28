#pragma once

#include <string_view>

#include "engine/core/field_type.h"

namespace zarv {

struct FieldOptions {
    /// Leaves the member out of written JSON while it is null.
    bool omitNull = false;
    /// Leaves the member out of written JSON while it is null, false or zero.
    bool omitDefault = false;
    /// Writes enumerations in it by name even where the rest is written by number.
    bool enumAsName = false;
};

/// The visitor that a type's one `Describe(Fields&)` lists its members to. That list drives content loading,
/// template copies, saved JSON and the driver's inspection:
///
///     void Describe(Fields& fields) { fields("lid", lid)("openSeconds", openSeconds); }
///
/// A member may be a bool, a number, a string, a `ZARV_ENUM`, a `Vec2`, `Vec3`, `Vec4` or `Quat` (as Euler angles),
/// a `Ref`, a record with its own `Describe`, a `vector`, `array` or `map` of these, a nullable `optional` or
/// `shared_ptr`, or a type that reads and writes itself (see field_type.h). A derived class calls its base's first.
class Fields {
public:
    /// `name` must outlive the visit, as a literal does.
    template <class T>
    Fields& operator()(std::string_view name, T& value, FieldOptions options = {}) {
        Visit(name, FieldOf(value), options);
        return *this;
    }

protected:
    ~Fields() = default;

private:
    virtual void Visit(std::string_view name, Field field, FieldOptions options) = 0;
};

struct NamedField {
    std::string_view name;
    Field field;
    FieldOptions options;
};

/// The members of a record, in the order of its `Describe`.
std::vector<NamedField> MembersOf(Field record);

}  // namespace zarv
