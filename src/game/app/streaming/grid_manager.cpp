/*
 * Files loaders under the ground cell that their position falls in, so an area query picks whole
 * cells by index and tests no loader's own position.
 */
#include "game/app/streaming/grid_manager.h"

namespace zarv {

void GridManager::AddLoader(Ref<IAddressableLoader> loader) {
    CellOf(*loader).AddLoader(loader);
}

void GridManager::RemoveLoader(Ref<IAddressableLoader> loader) {
    CellOf(*loader).RemoveLoader(loader);
}

LoaderList GridManager::GetLoadersInArea(Vec3 center, float width, float height) const {
    const Vec3 halfSize{width / 2, 0, height / 2};
    // With cells of 10, a centre x of 12 and a width of 10 span 7 to 17, so columns 0 and 1 are
    // returned whole.
    const glm::ivec2 first = GetCellPosition(center - halfSize);
    const glm::ivec2 last = GetCellPosition(center + halfSize);
    LoaderList found;
    for (const auto& [place, cell] : cells) {
        const auto [x, z] = place;
        if (x >= first.x && x <= last.x && z >= first.y && z <= last.y)
            found.insert(found.end(), cell.Loaders().begin(), cell.Loaders().end());
    }
    return found;
}

GridCell& GridManager::CellOf(const IAddressableLoader& loader) {
    const glm::ivec2 place = GetCellPosition(loader.Position());
    // The lookup makes a cell that does not exist yet, even for a removal.
    return cells[{place.x, place.y}];
}

}  // namespace zarv
