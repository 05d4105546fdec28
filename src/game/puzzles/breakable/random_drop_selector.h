#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "game/enemies/bosses/crab_boss_controller.h"

namespace zarv {

inline float DropChance(const ItemDropChange& item) {
    return item.itemDropChance;
}

/// Anything that gives a weight to be drawn by.
template <class T>
concept IRandomDropItem = requires(const T& item) {
    { DropChance(item) } -> std::convertible_to<float>;
};

/// Draws one entry of a table by its weights.
struct RandomDropSelector {
    template <IRandomDropItem T>
    static float GetTotalDropChance(const std::vector<T>& items) {
        float total = 0;
        for (const T& item : items) total += DropChance(item);
        return total;
    }

    /// The first entry whose running sum of weights reaches a draw in [0, total]; empty for an empty table. With
    /// every weight 0 that is the first entry.
    template <IRandomDropItem T>
    static std::optional<T> GetRandomItem(const std::vector<T>& items) {
        return PickAt(items, Random::Range(0.f, GetTotalDropChance(items)));
    }

    template <IRandomDropItem T>
    static std::optional<T> PickAt(const std::vector<T>& items, float draw) {
        float sum = 0;
        for (const T& item : items) {
            sum += DropChance(item);
            if (sum >= draw) return item;
        }
        return std::nullopt;
    }
};

}  // namespace zarv
