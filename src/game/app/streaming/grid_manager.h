#pragma once

#include <map>

#include "game/app/streaming/auto_loader.h"

namespace zarv {

class GridCell {
public:
    const LoaderList& Loaders() const { return loaders; }
    void AddLoader(Ref<IAddressableLoader> loader) { loaders.push_back(loader); }
    void RemoveLoader(Ref<IAddressableLoader> loader) { std::erase(loaders, loader); }

private:
    LoaderList loaders;
};

/// An index of loaders by square cells of the ground. A loader must not move while it is in it.
class GridManager {
public:
    explicit GridManager(float cellSize) : cellSize(cellSize) {}

    glm::ivec2 GetCellPosition(Vec3 position) const { return glm::floor(Vec2(position.x, position.z) / cellSize); }
    void AddLoader(Ref<IAddressableLoader> loader);
    void RemoveLoader(Ref<IAddressableLoader> loader);
    /// Those of every cell that the rectangle touches.
    LoaderList GetLoadersInArea(Vec3 center, float width, float height) const;

private:
    GridCell& CellOf(const IAddressableLoader& loader);

    float cellSize;
    std::map<std::pair<int, int>, GridCell> cells;
};

}  // namespace zarv
