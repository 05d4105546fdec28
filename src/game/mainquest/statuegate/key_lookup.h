#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// The first of the displays whose `type` is that key. Content must supply one for each key.
template <class Display>
Display& DisplayOfKey(const std::vector<Ref<Display>>& displays, CurrencyType key) {
    for (const Ref<Display>& display : displays) {
        if (display->type == key) return *display;
    }
    throw InvalidOperationError("the site has nothing to show " + EnumName(key) + " with");
}

}  // namespace zarv
