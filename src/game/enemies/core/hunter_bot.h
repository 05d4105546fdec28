#pragma once

namespace zarv {

/// A hunter bot, as its prey sees it.
class IHunterBot {
public:
    virtual ~IHunterBot() = default;

    /// Stands in for the player's catching speed.
    virtual float HunterSpeed() const = 0;
};

}  // namespace zarv
