/*
 * Answers questions about the ground from the current NavigationWorld's mesh, keeping no state of
 * its own. The route questions place both ends on the mesh before asking it anything, and an end
 * that finds no ground gives an empty path, no point or false.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_world.h"

namespace zarv {

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float maxDistance) {
    const std::optional<MeshPoint> nearest = NavigationWorld::Current().Mesh().Nearest(position, Vec3(maxDistance));
    // A reach given per axis can admit points beyond the straight distance: with 2 on both x and
    // z, a point is about 2.83 away, and is dropped for a maxDistance of 2.
    if (!nearest || glm::distance(nearest->position, position) > maxDistance) return {};
    return nearest->position;
}

NavigationPath Navigation::CalculatePath(Vec3 from, Vec3 to) {
    const NavigationMesh& mesh = NavigationWorld::Current().Mesh();
    const std::optional<MeshPoint> start = mesh.Locate(from);
    const std::optional<MeshPoint> end = mesh.Locate(to);
    return start && end ? mesh.FindPath(*start, *end) : NavigationPath{};
}

std::optional<Vec3> Navigation::CompletePathEnd(Vec3 from, Vec3 to) {
    const NavigationMesh& mesh = NavigationWorld::Current().Mesh();
    const std::optional<MeshPoint> start = mesh.Locate(from);
    const std::optional<MeshPoint> end = mesh.Locate(to);
    return start && end ? mesh.CompletePathEnd(*start, *end) : std::nullopt;
}

bool Navigation::CanReach(Vec3 from, Vec3 to) {
    const NavigationMesh& mesh = NavigationWorld::Current().Mesh();
    const std::optional<MeshPoint> start = mesh.Locate(from);
    const std::optional<MeshPoint> end = mesh.Locate(to);
    return start && end && mesh.Reaches(*start, *end);
}

}  // namespace zarv
