#pragma once

#include <set>
#include <string>

namespace zarv {

/// The component types that the game has registered, and which of them serve: held by the shipped content or made
/// while it ran. Taken from one or more runs of the game, it is held against tests/journeys/unused_components.txt.
struct Census {
    /// Adds what the running game has registered and made so far.
    void Take();
    /// Adds what the shipped content holds.
    void TakeContent();
    /// Every registered type serves or is listed with its reason; none listed serves or is no longer registered.
    void ExpectEveryComponentServesOrIsListed() const;

    std::set<std::string> registered;
    std::set<std::string> serving;
};

}  // namespace zarv
