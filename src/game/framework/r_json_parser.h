#pragma once

#include "engine/core/json.h"

namespace zarv::inline Calvane::inline Data::inline Utils {

/// JSON on one line, with enumerations by name and nulls kept. Malformed or ill-fitting text throws `JsonError`.
class RJsonParser {
public:
    template <class T>
    static T DeserializeJson(std::string_view json) {
        return FromJson<T>(json);
    }

    template <class T>
    static std::vector<T> DeserializeJsonList(std::string_view json) {
        return FromJson<std::vector<T>>(json);
    }

    template <class T>
    static std::string SerializeJson(const T& data) {
        return ToJson(data);
    }
};

}  // namespace zarv::inline Calvane::inline Data::inline Utils
