#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace zarv {

/// Makes copies of templates without holding up the frame: a copy arrives in a later frame, and many that are asked
/// for together arrive a few at a time. Each operation throws, or logs, when the template is broken.
class RMemoryLoader {
public:
    static constexpr int kCopiesPerFrame = 8;

    static inline Event<const Template&> OnAssetLoading;
    static inline Event<const Template&> OnAssetLoaded;
    static inline Event<const Template&> OnAssetReleasing;
    static inline Event<const Template&> OnAssetReleased;

    /// Loads the template itself.
    static Task<const Object*> CreateAsset(Template reference);
    /// Cancelled when the parent is destroyed meanwhile.
    static Task<Ref<Object>> CreateAndInstantiateAsset(Template reference, Vec3 position, Quat rotation,
                                                       Ref<Transform> parent);
    static Task<std::vector<Ref<Object>>> CreateAndInstantiateAssets(Template reference, int count);
    /// Raises both loading events at once. `onComplete` gets null for a copy that failed, which is logged.
    static void InstantiateAsset(const Template& reference, std::function<void(Object*)> onComplete, Vec3 position,
                                 Quat rotation, Transform& parent);
    /// Switches a copy off and destroys it.
    static void ReleaseAsset(const Template& reference, Object& copy);
};

}  // namespace zarv
