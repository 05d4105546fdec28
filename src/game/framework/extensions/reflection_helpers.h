#pragma once

#include <algorithm>

#include "engine/core/fields.h"

namespace zarv::inline Calvane::inline Extensions {

/// Reads the members of type `T`, exactly, that an object lists in its `Describe`, in that order.
template <class T>
class ReflectionHelpers {
public:
    template <class Instance>
    static std::vector<std::pair<std::string, T>> GetPropertyNamesWithValues(Instance& instance) {
        T sample{};
        std::vector<std::pair<std::string, T>> found;
        for (const NamedField& member : MembersOf(FieldOf(instance))) {
            if (member.field.type == FieldOf(sample).type) found.emplace_back(member.name, member.field.As<T>());
        }
        return found;
    }

    template <class Instance>
    static std::vector<std::string> GetPropertyNames(Instance& instance) {
        std::vector<std::string> names;
        for (const auto& [name, value] : GetPropertyNamesWithValues(instance)) names.push_back(name);
        return names;
    }

    /// `T`'s default when there is no such member.
    template <class Instance>
    static T GetPropertyValueWithName(std::string_view wanted, Instance& instance) {
        for (const auto& [name, value] : GetPropertyNamesWithValues(instance)) {
            if (name == wanted) return value;
        }
        return T{};
    }

    /// Appends the handles that the list does not hold yet.
    template <class Instance>
    static void CastFieldsIntoList(std::vector<T>& list, Instance& instance, bool includeNonAssigned = false) {
        for (const auto& [name, value] : GetPropertyNamesWithValues(instance)) {
            const bool listed = std::find(list.begin(), list.end(), value) != list.end();
            if (!listed && (value || includeNonAssigned)) list.push_back(value);
        }
    }
};

}  // namespace zarv::inline Calvane::inline Extensions
