/*
 * Gives the generic pool its ways to make and destroy scene objects, while the caller supplies
 * those to wake them and put them to sleep.
 */
#pragma once

#include "engine/scene/object.h"
#include "game/framework/toolbox/pool.h"

namespace zarv::inline Calvane::inline Core {

/// A `Pool` of copies of a component's object, kept under one root.
template <class T>
class BehaviourPool : public Pool<Ref<T>> {
public:
    using typename Pool<Ref<T>>::Action;

    // The first copies are made and put to sleep in here, so the template and root must exist by
    // then and for any later growth.
    BehaviourPool(Ref<T> templateObject, Ref<Object> root, int initialCount, Action wakeUp, Action setToSleep)
        : Pool<Ref<T>>(
              initialCount, [templateObject, root] { return Copy(*templateObject, *root); },
              [](Ref<T> copy) { Destroy(copy->GetObject()); }, std::move(wakeUp), std::move(setToSleep)) {}

    void ReleaseObject(Ref<T> object) { this->Release(object); }

private:
    static Ref<T> Copy(const T& original, Object& root) {
        return Instantiate(original.GetObject(), &root.GetTransform()).template Require<T>();
    }
};

}  // namespace zarv::inline Calvane::inline Core
