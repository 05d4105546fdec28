#pragma once

#include <random>
#include <span>
#include <vector>

#include "engine/navigation/crowd_grid.h"

namespace zarv {

/// Crowds of 3, 40, 250 and 2,000 discs of every size scattered over 24 units, each followed by `edges`, walked for
/// three frames: from a disc or two to dozens in a cell. `look(count, frame, discs)` is shown each crowd at each frame.
template <class Look>
void WalkCrowds(unsigned seed, std::span<const CrowdGrid::Disc> edges, Look look) {
    std::mt19937 random(seed);
    for (const int count : {3, 40, 250, 2000}) {
        std::uniform_real_distribution<float> place(-12, 12);
        std::uniform_real_distribution<float> size(0.2f, 0.6f);
        std::uniform_real_distribution<float> step(-0.05f, 0.05f);
        std::vector<CrowdGrid::Disc> discs;
        for (int disc = 0; disc < count; ++disc) discs.push_back({{place(random), place(random)}, size(random)});
        discs.insert(discs.end(), edges.begin(), edges.end());
        for (int frame = 0; frame < 3; ++frame) {
            look(count, frame, discs);
            for (CrowdGrid::Disc& disc : discs) disc.centre += Vec2(step(random), step(random));
        }
    }
}

}  // namespace zarv
