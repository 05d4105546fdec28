#pragma once

#include "engine/async/wait.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"

namespace zarv {
class Tween;
}

namespace zarv::inline Calvane::inline Core {

/// The base of the game's components. It has no state, only the tools that most of them need.
class RBehaviour : public Component {
public:
    /// What can be copied: a template, or an object in a scene.
    struct Original {
        Original(const Object& object) : object(object) {}
        Original(const Template& source) : object(source.Prototype()) {}

        const Object& object;
    };

    /// Each ends at the first update that finds its flag raised, so never within the call.
    Task<> WaitForSystemUpAndRunning();
    Task<> WaitForSystemReadyAndPlayerInPosition();
    /// Ends after this frame's late updates, or the next frame's when those are over.
    Task<> WaitForOneFrame();
    Task<> WaitEndOfFrame(CancellationToken token = {});

    /// Maps one range onto another and clamps. An inverted target range yields only its two ends.
    static float Fmap(float value, float fromLow, float fromHigh, float toLow, float toHigh);
    /// For a double value an inverted target range throws `ArgumentError`.
    static double Fmap(std::same_as<double> auto value, double fromLow, double fromHigh, double toLow, double toHigh) {
        return FmapPrecisely(value, fromLow, fromHigh, toLow, toHigh);
    }
    static bool IsInBetween(float value, float minValue, float maxValue) {
        return minValue <= value && value <= maxValue;
    }

    /// As the engine's: the copy keeps its local pose, or takes the given world pose.
    static Object& Instantiate(Original original, Transform* parent = nullptr);
    static Object& Instantiate(Original original, Vec3 position, Quat rotation, Transform* parent = nullptr);
    /// A child of `root` at the given local pose, with a scale of one.
    static Object& Instantiate(Original original, const SceneEntity& root, Vec3 localPosition = Vec3(0),
                               Quat localRotation = kNoRotation);
    template <std::derived_from<Component> T>
    static T& Instantiate(const T& original, const SceneEntity& root, Vec3 localPosition = Vec3(0),
                          Quat localRotation = kNoRotation) {
        return Instantiate(original.GetObject(), root, localPosition, localRotation).template Require<T>();
    }
    Task<Ref<Object>> InstantiateAsync(Original original, Transform* parent);

    /// The `Template` or the `Asset<T>` at that address; empty when there is none.
    template <class T>
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<T, Template>) {
            const Template source{std::string(path)};
            return source.Exists() ? source : Template();
        } else {
            return Asset<T>::Exists(path) ? Asset<T>::Load(path) : Asset<T>();
        }
    }
    /// Another name for `Load`: one look-up, not a second way of loading.
    template <class T>
    static auto LoadObject(std::string_view path) {
        return Load<T>(path);
    }

    /// Copies the template at that address, and returns the copy or its component `T`.
    template <class T = Object>
    static T& LoadAndInstantiate(std::string path, const SceneEntity& root, Vec3 localPosition = Vec3(0),
                                 Quat localRotation = kNoRotation) {
        Object& copy = Instantiate(Template(std::move(path)), root, localPosition, localRotation);
        if constexpr (std::is_same_v<T, Object>) {
            return copy;
        } else {
            return copy.Require<T>();
        }
    }

    /// Fills a field that is empty from this object or its descendants.
    template <class T>
    void GetComponentAndAssign(Ref<T>& field, bool includeChildren = false, bool includeInactive = false) const {
        if (field) return;
        field = includeChildren ? FindInChildren<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly)
                                : Find<T>();
    }

    /// True while `object` is set and its target lives: the test of the `Ref` itself, and nothing else.
    template <class T>
    static bool GetIfObjectAssigned(const Ref<T>& object) {
        return static_cast<bool>(object);
    }

    /// The first `T` of every active object, listed once for each of the game's behaviours on that object.
    template <class T>
    static std::vector<T*> FindObjectsOfInterface() {
        std::vector<T*> found;
        for (const RBehaviour* behaviour : FindAllInScenes<RBehaviour>()) {
            if (T* match = behaviour->Find<T>()) found.push_back(match);
        }
        return found;
    }

    /// `holder` must live as long as this behaviour.
    Tween LerpTo(float& holder, float endValue, float seconds);

private:
    static double FmapPrecisely(double value, double fromLow, double fromHigh, double toLow, double toHigh);
};

}  // namespace zarv::inline Calvane::inline Core
