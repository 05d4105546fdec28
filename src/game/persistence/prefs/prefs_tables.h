#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/math.h"
#include "game/persistence/prefs/prefs.h"

namespace zarv::inline Halmbrig::inline LocalPreferences {

using PrefsBool = Prefs<bool>;
using PrefsInt = Prefs<int>;
using PrefsFloat = Prefs<float>;
using PrefsVector2 = Prefs<Vec2>;
using PrefsVector3 = Prefs<Vec3>;
using PrefsVector4 = Prefs<Vec4>;
using PrefsString = Prefs<std::string>;

/// The content of a preferences file.
struct PrefsTables {
    /// The form of a save that is not told one.
    bool enableEncryption = true;
    bool autoSaveOnQuit = true;
    std::tuple<PrefsBool, PrefsInt, PrefsFloat, PrefsVector2, PrefsVector3, PrefsVector4, PrefsString> prefs;

    template <class T>
    Prefs<T>& Table() {
        return std::get<Prefs<T>>(prefs);
    }

    auto AllTables() {
        return std::apply([](auto&... tables) { return std::array<IPrefs*, sizeof...(tables)>{&tables...}; }, prefs);
    }

    std::string ToText() const;
    /// Replaces the members that the text has. Throws Error, with nothing changed, when the text does not fit.
    void Overwrite(std::string_view text);
};

}  // namespace zarv::inline Halmbrig::inline LocalPreferences
