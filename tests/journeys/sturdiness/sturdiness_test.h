#pragma once

#include "engine/core/random.h"
#include "support/journey.h"

namespace zarv {

/// A journey on which the game is mistreated, always in the same way for one seed. ZARVELUNE_TEST_SEED=N adds N to
/// every seed, to look for faults that the usual ones do not meet.
class SturdinessTest : public Journey {
protected:
    void Seed(std::uint64_t seed);
    /// Puts one of the played games in tests/journeys/sturdiness/saves into the data folder, in place of all it holds.
    void PlaceSave(const std::string& name);

    /// No amount, health or place is negative where it cannot be, or not a number.
    static void ExpectSoundState();
    /// The autoplayer eats something and gets paid.
    void ExpectPlayGoesOn();

    RandomStream dice;
};

/// One of a list, by the dice.
const auto& OneOf(const auto& list, RandomStream& dice) {
    return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
}

}  // namespace zarv
