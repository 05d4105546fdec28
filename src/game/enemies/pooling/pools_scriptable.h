#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/vocabulary/pool_enum.h"

namespace zarv {

struct PoolItem {
    /// The `PoolEnum` member that the entry serves.
    std::string enumName;
    Template source;
    int totalCapacity = 10;
    int preload = 10;
    /// Whether a request at full capacity takes back the copy that has been out longest.
    bool recycle = true;

    void Describe(Fields& fields) {
        fields("enumName", enumName)("template", source)("totalCapacity", totalCapacity);
        fields("preload", preload)("recycle", recycle);
    }
};

/// The table of the pools of short-lived objects.
struct PoolsScriptable {
    std::vector<PoolItem> poolItems;

    void Describe(Fields& fields) { fields("poolItems", poolItems); }

    /// The template of the first entry with that name; empty when there is none.
    Template GetPoolItem(PoolEnum pool) const;
    /// Lays out one pool for each entry, with its preloaded copies.
    void CreatePool(Transform& parent) const;
};

}  // namespace zarv
