#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/model/ground_plan.h"
#include "engine/model/shore.h"

namespace zarv {

/// One piece of scenery on the ground.
struct Placement {
    /// An index into its layer's `models`.
    int model = 0;
    Vec2 position;
    float headingDegrees = 0;
    float scale = 1;
    /// Varies the brightness, so that copies do not look stamped.
    float shade = 1;
};

/// A rule that strews models over a disc (`center`, `radius`), over a polygon (`inside`) or along a line (`along`).
struct ScatterLayer {
    std::vector<std::string> models;

    Vec2 center{0};
    float radius = 0;
    std::vector<Vec2> inside;
    std::vector<Vec2> along;
    bool closed = false;
    /// Keeps only what lies between these two distances from the shore; open water is negative.
    std::optional<Vec2> fromShore;
    /// Lines the shore within the region, at this distance from it, in place of covering the region.
    std::optional<float> alongShore;

    /// The distance between clusters.
    float spacing = 6;
    /// How far a cluster may stray from a line.
    float jitter = 0;
    /// Turns +x along the line, as a fence needs, in place of a random heading.
    bool aligned = false;
    /// A cluster holds from one model to this many.
    int cluster = 1;
    float clusterRadius = 1.5f;
    /// The least and the most.
    Vec2 scale{0.8f, 1.25f};
    Color color = kWhite;

    void Describe(Fields& fields);
    void Validate();

    /// What stands in `keepClear` is left out, and the rest stays where it would have been.
    std::vector<Placement> Place(RandomStream random, std::span<const Strip> keepClear, const Shore& shore = {}) const;
};

}  // namespace zarv
