#pragma once

#include <optional>
#include <string>

#include "driver/autoplayer/hands.h"

namespace zarv {

/// What an errand has just done, in words such as "swimming home"; nothing when it had nothing to do.
using Deed = std::optional<std::string>;

/// One of the things that a player attends to. It decides from what the game shows at that moment, so that play can
/// break off and go on at any point, in another run of the game too.
class Errand {
public:
    explicit Errand(Hands& hands) : hands(hands) {}
    virtual ~Errand() = default;

    /// Works a panel of its own that is open. Every errand is asked this before any is asked to `Pursue`.
    virtual Deed UsePanel() { return {}; }
    /// Takes one step toward what it wants.
    virtual Deed Pursue() { return {}; }

protected:
    Deed Press(std::string_view button) {
        return hands.Press(button) ? Deed(fmt::format("pressing {}", button)) : Deed();
    }

    Hands& hands;
};

}  // namespace zarv
