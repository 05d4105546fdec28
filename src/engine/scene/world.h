#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace zarv {

/// Owns every scene and object, and is the one place where they are destroyed. Internal to the scene folder.
class World {
public:
    World();

    static World& Get();

    /// A switched-off object under `parent`, or else at the root of `scene`.
    Object& NewObject(std::string name, Transform* parent, Scene& scene);
    void KeepAcrossScenes(Transform& root);

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component);
    /// The end of the frame: destroys what is due, and what that in turn destroys.
    void DestroyWhatIsDue();
    void DestroyNow(Object& object) { DestroyTogether({object}); }
    void DestroyEverything();

    /// Takes over a scene that has been built, and activates its objects as one batch.
    Scene& Open(std::unique_ptr<Scene> scene, LoadMode mode);
    void Close(Scene& scene);
    void Empty(Scene& scene);

    Scene& MainScene() { return *mainScene; }
    void SetMainScene(Scene& scene) { mainScene = &scene; }
    Scene& TemplateStore() { return templateStore; }
    bool IsTemplateStore(const Scene& scene) const { return &scene == &templateStore; }
    std::vector<Scene*> LoadedScenes();

private:
    struct Doomed {
        Ref<Object> object;
        double dueAt;
    };

    /// All are disabled before any is told of its destruction, and all are told before any handle expires.
    void DestroyTogether(const std::vector<Ref<Object>>& roots);
    void DestroyComponent(Component& component);
    static void AnnounceDestruction(Component& component);
    static void Free(Object& root);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* mainScene;
    Scene persistent{"Persistent", true};
    Scene templateStore{"Templates", false};
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace zarv
