/*
 * Finds a pool's template by the text of its enum name, and creates one pool for each entry that
 * has a template.
 */
#include "game/enemies/pooling/pools_scriptable.h"

#include <algorithm>

#include "engine/scene/object_pool.h"

namespace zarv {

Template PoolsScriptable::GetPoolItem(PoolEnum pool) const {
    const auto item = std::ranges::find(poolItems, EnumName(pool), &PoolItem::enumName);
    return item == poolItems.end() ? Template() : item->source;
}

void PoolsScriptable::CreatePool(Transform& parent) const {
    for (const PoolItem& item : poolItems) {
        if (!item.source) continue;
        // An entry without a name is called after its prototype, so its pool still gets a usable
        // label.
        const std::string& name = item.enumName.empty() ? item.source.Prototype().Name() : item.enumName;
        ObjectPool::Create(
            "Pool_" + name,
            {.source = item.source, .preload = item.preload, .capacity = item.totalCapacity, .recycle = item.recycle},
            &parent);
    }
}

}  // namespace zarv
