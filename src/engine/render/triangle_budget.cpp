#include "engine/render/triangle_budget.h"

#include "engine/render/detail_levels.h"

namespace zarv {
namespace {

using Item = RenderQueue::MeshItem;

/// The most that a surface may stray in clear water, as a share of the screen's height; the budget gives way first.
constexpr float kLargestError = 0.003f;
/// In the thickest fog it may stray this many times as far.
constexpr float kFogLeniency = 5;
/// A surface that strays by less than this many pixels looks the same, so every frame draws no finer than that, budget
/// or none: small and distant meshes then cost the rasteriser no triangles smaller than the pixels they cover.
constexpr float kUnseenPixels = 0.75f;
/// A level that saves fewer triangles than this is not worth a draw call of its own.
constexpr int kTrianglesWorthACall = 700;
constexpr int kHalvings = 8;

bool IsFloor(const Item& item) {
    return item.instance.motion.w > 0;
}

/// How large an item looks: its radius as a share of the screen's height, in clear water and behind the fog.
struct Prominence {
    float clear = 0;
    float fogged = 0;
};

Prominence ProminenceOf(const Item& item, const RenderQueue& frame) {
    const View& view = frame.GetView();
    const auto& [x, y, z] = item.instance.localToWorldRows;
    const BoundingSphere bounds = item.mesh->bounds.Transformed(glm::transpose(Mat4(x, y, z, Vec4(0, 0, 0, 1))));
    const float heightSeen =
        2 * std::max(item.depth, view.lens.nearClipPlane) * std::tan(glm::radians(view.lens.fieldOfView) / 2);
    const float fog = frame.atmosphere.FogAt(bounds.center, view.position);
    const float clear = bounds.radius / heightSeen;
    return {clear, clear / std::lerp(1.f, kFogLeniency, fog * fog)};
}

/// The items of one mesh.
class Copies {
public:
    void Add(Item& item, Prominence prominence, float unseenError) {
        if (!levels) levels = &DetailLevels::Of(item.mesh);
        copies.push_back({&item, prominence.fogged, DetailLevels::LevelWithin(unseenError / prominence.clear)});
    }

    /// Chooses each copy's level for that error, and returns the triangles of all.
    int Choose(float error) {
        std::array<int, DetailLevels::kCount> counts{};
        for (Copy& copy : copies) {
            copy.level = std::max(DetailLevels::LevelWithin(error / copy.prominence), copy.coarsestUnseen);
            ++counts[copy.level];
        }

        int triangles = 0;
        std::optional<int> finer;
        for (int level = 0; level < DetailLevels::kCount; ++level) {
            if (counts[level] == 0) continue;
            const int coarserCopies = std::reduce(counts.begin() + level, counts.end());
            const bool isWorthACall =
                !finer ||
                coarserCopies * (levels->TrianglesAt(*finer) - levels->TrianglesAt(level)) >= kTrianglesWorthACall;
            if (isWorthACall) finer = level;
            drawnAs[level] = *finer;
            triangles += counts[level] * levels->TrianglesAt(*finer);
        }
        return triangles;
    }

    void Apply() const {
        for (const Copy& copy : copies) copy.item->mesh = levels->MeshAt(drawnAs[copy.level]);
    }

private:
    struct Copy {
        Item* item;
        float prominence;
        /// The coarsest level that strays by no more than the unseen pixels.
        int coarsestUnseen;
        int level = 0;
    };

    const DetailLevels* levels = nullptr;
    std::vector<Copy> copies;
    std::array<int, DetailLevels::kCount> drawnAs{};
};

}  // namespace

void FitToBudget(std::span<Item> items, const RenderQueue& frame) {
    const float unseenError = kUnseenPixels / static_cast<float>(std::max(frame.ScreenSize().y, 1));
    int spare = kMeshTriangleBudget;
    std::unordered_map<const Mesh*, Copies> byMesh;
    for (Item& item : items) {
        if (IsFloor(item) || !item.deformed.empty()) {
            spare -= item.mesh->TriangleCount();
            continue;
        }
        byMesh[item.mesh.get()].Add(item, ProminenceOf(item, frame), unseenError);
    }
    const auto fitsWith = [&](float error) {
        int triangles = 0;
        for (auto& [mesh, copies] : byMesh) triangles += copies.Choose(error);
        return triangles <= spare;
    };

    // With no more than what cannot be seen taken away, most frames fit; a crowded one strays further, first where
    // that shows least.
    float error = 0;
    if (!fitsWith(error)) {
        float tooFine = 0;
        error = kLargestError;
        for (int halving = 0; halving < kHalvings; ++halving) {
            const float between = (tooFine + error) / 2;
            (fitsWith(between) ? error : tooFine) = between;
        }
    }
    for (auto& [mesh, copies] : byMesh) {
        copies.Choose(error);
        copies.Apply();
    }
}

}  // namespace zarv
