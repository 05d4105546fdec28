/*
 * Chooses where a layer's pieces stand. `SitesOf` picks sites along a line, along the shore or
 * over a region, and `Place` turns each site into a leader with possible companions, then drops
 * those on forbidden ground. All chance comes from one stream, drawn in a fixed order, so the same
 * seed and settings give the same layout; adding, removing or reordering a draw changes everything
 * after it.
 */
#include "engine/model/scatter_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/arc_tangent.h"
#include "engine/model/recipe.h"

namespace zarv {
namespace {

struct Site {
    Vec2 position;
    float lineHeadingDegrees = 0;
};

/// Evenly spaced, never more than `spacing` apart, with a site on every corner so that a wall has no gaps.
std::vector<Site> SitesAlongLine(const ScatterLayer& layer, RandomStream& random) {
    std::vector<Site> sites;
    // A closed line has one more leg, from the last point back to the first: four points give 4
    // legs closed and 3 open. The line must not be empty, or the subtraction would wrap.
    const std::size_t legs = layer.closed ? layer.along.size() : layer.along.size() - 1;
    for (std::size_t index = 0; index < legs; ++index) {
        const Vec2 from = layer.along[index];
        const Vec2 leg = layer.along[(index + 1) % layer.along.size()] - from;
        // The sign of z is turned because a positive turn about the up axis carries x towards -z:
        // a leg along x gives 0, one along z gives -90.
        const float heading = glm::degrees(Atan2(-leg.y, leg.x));
        // Rounds up and then spreads evenly: a leg of 10 with spacing 4 gets 3 steps of 3.33. A
        // leg of no length still gets one.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(leg) / layer.spacing)));
        // Each leg leaves its end to the next one, so corners are not doubled. Only the last leg
        // of an open line has to add its own end.
        const bool endsTheLine = !layer.closed && !layer.aligned && index + 1 == legs;
        for (int step = 0; step < steps + (endsTheLine ? 1 : 0); ++step) {
            // Aligned pieces stand in the middle of their step, so 3 steps give shares of 1/6, 1/2
            // and 5/6.
            const float share = (static_cast<float>(step) + (layer.aligned ? 0.5f : 0)) / static_cast<float>(steps);
            sites.push_back({from + leg * share + random.InsideUnitCircle() * layer.jitter, heading});
        }
    }
    return sites;
}

/// One site somewhere in each square of a grid, which leaves neither heaps nor deserts.
std::vector<Site> SitesInRegion(const ScatterLayer& layer, float spacing, RandomStream& random) {
    const bool isDisc = layer.inside.empty();
    Vec2 low = isDisc ? layer.center - layer.radius : layer.inside.front();
    Vec2 high = isDisc ? layer.center + layer.radius : layer.inside.front();
    for (const Vec2& point : layer.inside) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    std::vector<Site> sites;
    const glm::ivec2 squares(glm::ceil((high - low) / spacing));
    for (int row = 0; row < squares.y; ++row) {
        for (int column = 0; column < squares.x; ++column) {
            // The braces fix the order of the two draws; in parentheses the compiler could choose
            // it, and one seed could give two layouts.
            const Vec2 withinSquare{random.Value(), random.Value()};
            const Vec2 point = low + (Vec2(column, row) + withinSquare) * spacing;
            const bool isInRegion =
                isDisc ? glm::distance(point, layer.center) <= layer.radius : IsInsidePolygon(point, layer.inside);
            // The grid covers a box around the region, so squares at its rim may yield a point
            // outside, which is left out here.
            if (isInRegion) sites.push_back({point});
        }
    }
    return sites;
}

/// Draws candidates thickly, moves those near the shore onto it and keeps each that has room.
std::vector<Site> SitesAlongShore(const ScatterLayer& layer, const Shore& shore, RandomStream& random) {
    constexpr float kCrowding = 0.8f;
    constexpr float kOffLine = 0.25f;
    const float step = layer.spacing / 2;
    const auto offLine = [&](Vec2 point) { return std::abs(shore.Distance(point) - *layer.alongShore); };

    std::vector<Site> sites;
    for (const Site& candidate : SitesInRegion(layer, step, random)) {
        // Drops what is too far from the line before projecting it.
        if (offLine(candidate.position) > layer.spacing) continue;
        const Vec2 point = shore.Project(candidate.position, *layer.alongShore);
        const auto crowds = [&](const Site& site) {
            return glm::distance(site.position, point) < layer.spacing * kCrowding;
        };
        // Checks again because a projected point may still miss the line. With spacing 2, a point
        // closer than 1.6 to one already kept is left out, so earlier candidates win.
        if (offLine(point) < kOffLine && std::ranges::none_of(sites, crowds)) sites.push_back({point});
    }
    // Jitter comes last, so it affects neither the distance to the line nor the test for room.
    for (Site& site : sites) site.position += random.InsideUnitCircle() * layer.jitter;
    return sites;
}

std::vector<Site> SitesOf(const ScatterLayer& layer, const Shore& shore, RandomStream& random) {
    if (!layer.along.empty()) return SitesAlongLine(layer, random);
    return layer.alongShore ? SitesAlongShore(layer, shore, random) : SitesInRegion(layer, layer.spacing, random);
}

bool IsBetween(float value, Vec2 range) {
    return value >= range.x && value <= range.y;
}

}  // namespace

void ScatterLayer::Describe(Fields& fields) {
    fields("models", models)("center", center)("radius", radius)("inside", inside)("along", along)("closed", closed);
    fields("fromShore", fromShore)("alongShore", alongShore);
    fields("spacing", spacing)("jitter", jitter)("aligned", aligned)("cluster", cluster);
    fields("clusterRadius", clusterRadius)("scale", scale)("color", color);
}

void ScatterLayer::Validate() {
    if (models.empty()) throw ContentError("a scatter layer needs a model");
    if (spacing <= 0 || cluster < 1) throw ContentError("a scatter layer's spacing and cluster must be above 0");
    // Each comparison counts as 0 or 1, so the sum is the number of areas given.
    if ((radius > 0) + (inside.size() >= 3) + (along.size() >= 2) != 1) {
        throw ContentError("a scatter layer needs exactly one of a radius, a polygon and a line");
    }
    // Loads every recipe now, so a missing or faulty one is reported here and not when the layer
    // is first laid out.
    for (const std::string& model : models) Recipe::Load(model);
}

std::vector<Placement> ScatterLayer::Place(RandomStream random, std::span<const Strip> keepClear,
                                           const Shore& shore) const {
    constexpr float kCompanionScale = 0.75f;
    constexpr float kDarkest = 0.88f;
    constexpr float kBrightest = 1.04f;

    std::vector<Placement> placements;
    for (const Site& site : SitesOf(*this, shore, random)) {
        const int members = random.Range(1, cluster + 1);
        for (int member = 0; member < members; ++member) {
            const bool isLeader = member == 0;
            // Companions stand on a ring around the leader, not spread over the disc within it.
            const Vec2 offset = isLeader ? Vec2(0) : Normalized(random.InsideUnitCircle()) * clusterRadius;
            // The fields are evaluated in the order written, so moving one changes the layout of
            // every seed. An aligned layer draws no heading.
            const Placement placement{.model = random.Range(0, static_cast<int>(models.size())),
                                      .position = site.position + offset,
                                      .headingDegrees = aligned ? site.lineHeadingDegrees : random.Range(0.0f, 360.0f),
                                      .scale = random.Range(scale.x, scale.y) * (isLeader ? 1 : kCompanionScale),
                                      .shade = random.Range(kDarkest, kBrightest)};
            const auto covers = [&](const Strip& strip) { return strip.DistanceFromEdge(placement.position) < 0; };
            // The tests follow the draws, so a new strip removes pieces without shifting the
            // others. Each piece is judged where it stands: companions can remain when their
            // leader is dropped.
            if (std::ranges::any_of(keepClear, covers)) continue;
            // A wall stands even in a clearing, or it would have gaps that still block the way.
            if (!alongShore && shore.IsInClearing(placement.position)) continue;
            if (!fromShore || IsBetween(shore.Distance(placement.position), *fromShore))
                placements.push_back(placement);
        }
    }
    return placements;
}

}  // namespace zarv
