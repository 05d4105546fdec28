#include "engine/navigation/route_follower.h"

#include <DetourPathCorridor.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/lengths.h"

namespace zarv {
namespace {

constexpr int kCornersAhead = 24;
/// Merging a slide into the corridor needs room beyond the longest route.
constexpr int kLongestCorridor = 2 * NavigationMesh::kLongestRoute;
constexpr float kShortcutRange = 40;
/// Corners are found anew after this much travel, and all the time this close to one.
constexpr float kCornerRefreshDistance = 0.75f;

}  // namespace

RouteFollower::RouteFollower(const NavigationMesh& mesh) : mesh(mesh), corridor(std::make_unique<dtPathCorridor>()) {
    corridor->init(kLongestCorridor);
}

RouteFollower::~RouteFollower() = default;

void RouteFollower::Place(MeshPoint point) {
    StandOn(point);
    hasRoute = false;
}

void RouteFollower::StandOn(MeshPoint point) {
    position = point.position;
    if (point.polygon != ground.Id()) ground = LevelPolygon(mesh, point.polygon);
}

dtPathCorridor& RouteFollower::Corridor() {
    if (!hasRoute) {
        corridor->reset(ground.Id(), &position.x);
    } else if (glm::make_vec3(corridor->getPos()) != position) {
        corridor->movePosition(&position.x, &mesh.Query(), &mesh.Filter());
    }
    return *corridor;
}

void RouteFollower::SlideTo(Vec3 point) {
    if (ground.Surrounds(point)) {
        position = {point.x, ground.Height(), point.z};
    } else {
        Corridor().movePosition(&point.x, &mesh.Query(), &mesh.Filter());
        StandOn({glm::make_vec3(corridor->getPos()), corridor->getFirstPoly()});
    }
    if (hasRoute && CornerIsStale()) FindCorners();
}

void RouteFollower::Follow(const MeshRoute& route) {
    ForgetRoute();
    Corridor().setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    hasRoute = true;
    FindCorners();
}

bool RouteFollower::IsWithin(float distance) const {
    // Adding the way to the next corner, which is never less than nothing, never makes the sum less than the way
    // beyond it; nor less than the way to the corner, which is more than the distance when its square is well more.
    if (hasRoute && distanceBeyondCorner > distance) return false;
    const Vec3 toCorner = nextCorner - position;
    if (hasRoute && glm::dot(toCorner, toCorner) > 4 * distance * distance && distance >= 0) return false;
    return RemainingDistance() <= distance;
}

bool RouteFollower::CornerIsStale() const {
    const MeshPoint here = Where();
    return here.polygon != cornersFoundAt.polygon ||
           LongerThan(cornersFoundAt.position - here.position, kCornerRefreshDistance) ||
           (distanceBeyondCorner > 0 && ShorterThan(nextCorner - here.position, kCornerRefreshDistance));
}

void RouteFollower::FindCorners() {
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<PolygonId, kCornersAhead> polygons;
    std::array<PolygonId, kLongestCorridor> pathBefore;
    const auto find = [&] {
        return Corridor().findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &mesh.Query(),
                                      &mesh.Filter());
    };
    int count = find();
    if (count > 1) {
        // Mostly the shortcut finds no better way than the corridor's own, and then the corners just found stand.
        const int pathCount = corridor->getPathCount();
        std::copy_n(corridor->getPath(), pathCount, pathBefore.begin());
        corridor->optimizePathVisibility(&corners[1].x,
                                         std::min(kShortcutRange, glm::distance(Where().position, corners[1])),
                                         &mesh.Query(), &mesh.Filter());
        const bool unchanged = corridor->getPathCount() == pathCount &&
                               std::equal(pathBefore.begin(), pathBefore.begin() + pathCount, corridor->getPath()) &&
                               glm::make_vec3(corridor->getPos()) == position;
        if (!unchanged) count = find();
    }

    const Vec3 end = glm::make_vec3(corridor->getTarget());
    cornersFoundAt = Where();
    nextCorner = count > 0 ? corners[0] : end;
    distanceBeyondCorner = count > 0 ? glm::distance(corners[count - 1], end) : 0;
    for (int i = 1; i < count; ++i) distanceBeyondCorner += glm::distance(corners[i - 1], corners[i]);
}

}  // namespace zarv
