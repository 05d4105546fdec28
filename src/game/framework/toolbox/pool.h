#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/errors.h"

namespace zarv::inline Calvane::inline Core {

/// Reusable objects, held by handles of type T. The pool never grows by itself.
template <class T>
class Pool {
public:
    using Action = std::function<void(T)>;

    Pool(int initialCount, std::function<T()> create, Action kill, Action wakeUp, Action setToSleep)
        : create(std::move(create)),
          kill(std::move(kill)),
          wakeUp(std::move(wakeUp)),
          setToSleep(std::move(setToSleep)) {
        IncCapacity(initialCount);
    }

    int Capacity() const { return static_cast<int>(poolObjects.size()); }
    bool IsObjectAvailable() const { return firstSleepingObjectIndex < Capacity(); }

    /// Hands out the object released last. Throws InvalidOperationError when all are awake.
    T GetNewObject() {
        if (!IsObjectAvailable()) throw InvalidOperationError("No items in pool");
        const T object = poolObjects[firstSleepingObjectIndex++];
        wakeUp(object);
        return object;
    }

    /// Ignores an object that is asleep or not from this pool.
    void Release(T object) {
        const auto index = std::find(poolObjects.begin(), poolObjects.end(), object) - poolObjects.begin();
        if (index >= firstSleepingObjectIndex) return;
        setToSleep(object);
        std::swap(poolObjects[index], poolObjects[--firstSleepingObjectIndex]);
    }

    void IncCapacity(int increment) {
        for (int i = 0; i < increment; ++i) {
            poolObjects.push_back(create());
            setToSleep(poolObjects.back());
        }
    }

    /// Destroys sleeping objects first, and awake ones when those do not suffice.
    void DecCapacity(int decrement) {
        const std::vector<T> doomed(poolObjects.end() - std::clamp(decrement, 0, Capacity()), poolObjects.end());
        for (const T& object : doomed) {
            Release(object);
            poolObjects.erase(std::find(poolObjects.begin(), poolObjects.end(), object));
            kill(object);
        }
    }

private:
    std::function<T()> create;
    Action kill;
    Action wakeUp;
    Action setToSleep;
    /// The awake objects, then the sleeping ones.
    std::vector<T> poolObjects;
    int firstSleepingObjectIndex = 0;
};

}  // namespace zarv::inline Calvane::inline Core
