/*
 * Builds scenes across frames, hands them to the world and answers lookups about them.
 * `Scenes::Load` gives the shared loader a progress value that the caller can read too; the
 * loader's coroutine builds the scene apart from the loaded ones, opens it after another frame and
 * then raises `OnLoaded`. Which scenes are loaded, and which is the main one, is kept by `World`.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace zarv {
namespace {

constexpr float kProgressOnceBuilt = 0.9f;

/// Owns the loads, so that one goes on when the object that awaited it is unloaded.
class SceneLoader : public Tracked {
public:
    Task<Ref<Scene>> Load(std::string name, LoadMode mode, std::shared_ptr<float> progress) {
        co_await NextFrame();
        // The holder exists before building starts, so that a build that throws halfway still has
        // its objects emptied out.
        UnopenedScene unopened{std::make_unique<Scene>(name, false)};
        BuildScene(*unopened.scene);
        *progress = kProgressOnceBuilt;

        co_await NextFrame();
        Scene& scene = World::Get().Open(std::move(unopened.scene), mode);
        *progress = 1;
        Scenes::OnLoaded.Invoke(scene);
        co_return scene;
    }

    Task<> Unload(std::string name) {
        co_await Yield(FramePoint::EndOfFrame);
        // Looked up only after the wait, so a scene that went away meanwhile gives an error, not a
        // dangling pointer.
        Scene* scene = Scenes::Find(name);
        if (!scene) throw InvalidOperationError(fmt::format("the scene \"{}\" is not loaded", name));
        World::Get().Close(*scene);
    }

private:
    struct UnopenedScene {
        std::unique_ptr<Scene> scene;

        ~UnopenedScene() {
            if (scene) World::Get().Empty(*scene);
        }
    };
};

Static<SceneLoader> loader;

}  // namespace

int Scene::Index() const {
    const std::vector<std::string>& listed = Application::GetProject().scenes;
    const auto found = std::ranges::find(listed, name);
    // With "A" and "B" listed, "B" gives 1 and "C" gives -1.
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

SceneLoad Scenes::Load(std::string name, LoadMode mode) {
    const auto progress = std::make_shared<float>(0);
    return {loader->Load(std::move(name), mode, progress), progress};
}

SceneLoad Scenes::Load(int index, LoadMode mode) {
    // Thrown by the call itself, before there is a task to await; with three scenes listed, 0 to 2
    // pass.
    if (index < 0 || index >= ListedCount()) throw OutOfRangeError(fmt::format("project.json has no scene {}", index));
    return Load(Application::GetProject().scenes[index], mode);
}

Task<> Scenes::Unload(std::string name) {
    return loader->Unload(std::move(name));
}

Scene& Scenes::Main() {
    return World::Get().MainScene();
}

void Scenes::SetMain(Scene& scene) {
    World::Get().SetMainScene(scene);
}

Scene* Scenes::Find(std::string_view name) {
    for (Scene* scene : Loaded()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

std::vector<Scene*> Scenes::Loaded() {
    return World::Get().LoadedScenes();
}

int Scenes::ListedCount() {
    return static_cast<int>(Application::GetProject().scenes.size());
}

}  // namespace zarv
