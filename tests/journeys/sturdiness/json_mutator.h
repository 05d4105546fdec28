#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace zarv {

/// Spoils JSON at random: wrong types, nulls, huge and negative numbers, unknown enumeration values, missing members
/// and doubled entries. JSON that is kept inside a text is spoilt too.
class JsonMutator {
public:
    /// `share` is the chance of each value to be hit.
    JsonMutator(RandomStream& dice, float share) : dice(dice), share(share) {}

    /// Leaves the outermost object or list in place.
    void SpoilParts(Json& whole, const std::string& path = {});
    /// Mostly of the same type, which gets past the reader and into the game.
    Json Replacement(const Json& value);

    /// A line for each change.
    const std::string& Changes() const { return changes; }

private:
    void Spoil(Json& value, const std::string& path);

    RandomStream& dice;
    float share;
    std::string changes;
};

}  // namespace zarv
