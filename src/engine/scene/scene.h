#pragma once

#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace zarv {

/// The root objects of one file of content/scenes/.
class Scene final : public Tracked {
public:
    Scene(std::string name, bool isLive) : name(std::move(name)), live(isLive) {}

    const std::string& Name() const { return name; }
    /// Its place in project.json's list of scenes, or -1.
    int Index() const;
    std::span<Transform* const> Roots() const { return roots; }
    /// False for the store of templates, whose objects never get a callback, and for a scene still being built.
    bool IsLive() const { return live; }

private:
    friend class Transform;
    friend class World;

    std::string name;
    std::vector<Transform*> roots;
    bool live;
};

enum class LoadMode { Single, Additive };

/// A scene on its way in. `done` ends once its objects are created and enabled, and before any of them starts.
struct SceneLoad {
    Task<Ref<Scene>> done;
    std::shared_ptr<float> progress;

    bool IsDone() const { return done.IsDone(); }
    /// From 0 to 1.
    float Progress() const { return progress ? *progress : 0; }
    auto operator co_await() const { return done.operator co_await(); }
};

/// Loads and unloads scenes. Loads take a few frames and finish in the order in which they were asked for.
class Scenes {
public:
    static inline Event<Scene&> OnLoaded;
    /// With the name of the scene, after its objects are destroyed.
    static inline Event<const std::string&> OnUnloaded;

    /// `Single` first unloads every other scene. A broken file fails the load and leaves the others in place.
    static SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
    static SceneLoad Load(int index, LoadMode mode = LoadMode::Single);
    /// Ends at the end of the frame, when the scene is gone.
    static Task<> Unload(std::string name);

    /// Where new objects without a parent go: the scene of the last single load, unless another is set.
    static Scene& Main();
    static void SetMain(Scene& scene);
    static Scene* Find(std::string_view name);
    /// The loaded scenes, the one of objects that outlive scenes last.
    static std::vector<Scene*> Loaded();
    /// How many scenes project.json lists.
    static int ListedCount();
};

}  // namespace zarv
