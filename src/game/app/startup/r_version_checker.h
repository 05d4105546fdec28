#pragma once

#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace zarv {

/// Notices the first run after an update.
class RVersionChecker : public Component {
public:
    void OnCreate() override;

    /// The version that ran last time; on a first run, this one.
    static const std::string& Version() { return *version; }
    static bool IsVersionUpdated() { return *isVersionUpdated; }

private:
    static inline Static<std::string> version;
    static inline Static<bool> isVersionUpdated;
};

}  // namespace zarv
