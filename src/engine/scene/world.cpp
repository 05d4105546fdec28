/*
 * Creates objects, opens and closes scenes, and carries out destruction in a fixed order. Requests
 * made during a frame wait in two queues until DestroyWhatIsDue drains them; object requests,
 * DestroyNow and the emptying of a scene meet in DestroyTogether, which deactivates the roots,
 * announces the end to their components and then hands the roots to Free. Callbacks run in the
 * middle of this and may create, move or destroy objects, so the loops here work on detached lists
 * of handles and repeat until nothing is left. Changes of structure are reported to the
 * ComponentIndex along the way.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/free_pages.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/component_index.h"

namespace zarv {
namespace {

Static<World> world;

}  // namespace

// Relies on `scenes` being declared before `mainScene`: the vector must exist when this
// initializer adds the first scene to it. From here on there is a main scene to point at.
World::World() : mainScene(scenes.emplace_back(std::make_unique<Scene>("Empty", true)).get()) {}

World& World::Get() {
    return *world;
}

Object& World::NewObject(std::string name, Transform* parent, Scene& scene) {
    // With a parent, the parent's scene wins and `scene` is ignored. The raw pointer is released
    // by the `delete` in Free.
    auto* object = new Object(std::move(name), parent ? parent->GetObject().GetScene() : scene);
    Transform& transform = object->GetTransform();
    // Set before Siblings() is asked, so that the list it gives is the one for the new place.
    transform.parent = parent;
    transform.Siblings().push_back(&transform);
    transform.NoteReshaped();
    ComponentIndex::Get().NoteChangeBelow(transform);
    if (parent) parent->GetObject().NotifyChildrenChanged();
    return *object;
}

void World::KeepAcrossScenes(Transform& root) {
    ComponentIndex::NoteChange();
    // Has to leave the old list before the move, while Siblings() still answers for the old scene.
    // No parent is cleared here, so the caller passes a root.
    std::erase(root.Siblings(), &root);
    root.GetObject().MoveToScene(persistent);
    persistent.roots.push_back(&root);
}

void World::DestroyLater(Object& object, float delay) {
    // The due time is absolute: a delay of 2 at time 10 gives 12. A delay of 0 is due at the next
    // DestroyWhatIsDue, because only a time later than now counts as pending.
    doomedObjects.push_back({object, Time::Now() + delay});
}

void World::DestroyLater(Component& component) {
    if (&component == &component.GetTransform()) throw InvalidOperationError("a transform goes only with its object");
    doomedComponents.emplace_back(component);
}

void World::DestroyWhatIsDue() {
    const int liveBefore = Tracked::LiveCount();
    const auto isPending = [](const Doomed& doomed) { return doomed.dueAt > Time::Now(); };
    // Callbacks may queue further destruction, so this goes on until no component waits and the
    // remaining objects have a later due time.
    while (!doomedComponents.empty() || !std::ranges::all_of(doomedObjects, isPending)) {
        // The queue is swapped out first, because a callback that calls DestroyLater would
        // otherwise grow the vector being walked. The handle test skips a component that has
        // already gone, as when it was queued twice.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        std::vector<Ref<Object>> due;
        // Due entries leave the queue before anything is destroyed, so the callbacks can add to it
        // freely.
        std::erase_if(doomedObjects, [&](const Doomed& doomed) {
            if (!isPending(doomed)) due.push_back(doomed.object);
            return !isPending(doomed);
        });
        DestroyTogether(due);
    }
    // A net count: 100 live before and 90 after reports 10. If callbacks created as many as were
    // destroyed, nothing is reported.
    if (const int gone = liveBefore - Tracked::LiveCount(); gone > 0) FreePages::NoteDestroyed(gone);
}

void World::AnnounceDestruction(Component& component) {
    // The flag goes up before any callback runs, so a component that is reached again from its own
    // OnDestroy is not told twice.
    if (component.beingDestroyed) return;
    component.beingDestroyed = true;
    component.Reconcile();
    if (component.WasCreated()) component.Guard([&] { component.OnDestroy(); });
}

void World::DestroyComponent(Component& component) {
    AnnounceDestruction(component);
    component.EndLife();
    Object& object = component.GetObject();
    auto& siblings = object.components;
    const auto place =
        std::ranges::find_if(siblings, [&](const ComponentSlot& slot) { return slot.component.get() == &component; });
    // Taken out of its slot so that the component outlives the erase. Its type is still read
    // below, and it is deleted when this function returns.
    const std::unique_ptr<Component> last = std::move(place->component);
    siblings.erase(place);
    object.GetTransform().NoteReshaped();
    ComponentIndex::Get().NoteChangeOf(last->Type().index);
}

void World::DestroyTogether(const std::vector<Ref<Object>>& roots) {
    // Handles are tested anew in each of the three passes, since callbacks in between may have
    // destroyed a root.
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        root->beingDestroyed = true;
        root->RefreshActivation();
    }
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        for (Component* component : root->FindAllInChildren<Component>(Search::IncludeInactive)) {
            // An earlier callback may have rescued it by moving it elsewhere.
            if (component->GetTransform().IsUnder(root->GetTransform())) AnnounceDestruction(*component);
        }
    }
    // A root that lies under another root in the list was freed with it, and its handle is empty
    // by now.
    for (const Ref<Object>& root : roots) {
        if (root) Free(*root);
    }
}

void World::Free(Object& root) {
    ComponentIndex::Get().NoteChangeBelow(root.GetTransform());
    const std::vector<Transform*> transforms = root.FindAllInChildren<Transform>(Search::IncludeInactive);
    // Tasks end while everything they might touch is still in memory.
    for (const Transform* transform : transforms) {
        for (const ComponentSlot& slot : transform->GetObject().components) slot.component->EndLife();
        transform->GetObject().EndLife();
    }
    // Read now, because the root's transform no longer exists when the parent is notified at the
    // end.
    Transform* const parent = root.GetTransform().Parent();
    std::erase(root.GetTransform().Siblings(), &root.GetTransform());
    if (parent) parent->NoteReshaped();
    // What a search found while their ends ran goes with them.
    ComponentIndex::Get().NoteChangeBelow(root.GetTransform());
    // Goes through the search result backwards, and through each component list from its end, so
    // that things are deleted in the reverse of the order in which they are listed.
    for (auto transform = transforms.rbegin(); transform != transforms.rend(); ++transform) {
        Object* object = &(*transform)->GetObject();
        while (!object->components.empty()) object->components.pop_back();
        delete object;
    }
    if (parent && parent->GetObject().ActiveInHierarchy()) parent->GetObject().NotifyChildrenChanged();
}

void World::Empty(Scene& scene) {
    // Free removes entries from `scene.roots`, so handles are copied first. The outer loop catches
    // roots that callbacks added meanwhile.
    while (!scene.roots.empty()) {
        std::vector<Ref<Object>> roots;
        for (const Transform* root : scene.roots) roots.emplace_back(root->GetObject());
        DestroyTogether(roots);
    }
}

void World::DestroyEverything() {
    const auto holdsObjects = [](const Scene* scene) { return !scene->roots.empty(); };
    // A dying object may still make new ones.
    while (std::ranges::any_of(LoadedScenes(), holdsObjects)) {
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) Empty(**scene);
        Empty(persistent);
    }
    // The template store is not among LoadedScenes, so it does not keep the loop above running and
    // is emptied last.
    Empty(templateStore);
}

Scene& World::Open(std::unique_ptr<Scene> built, LoadMode mode) {
    Scene& scene = *scenes.emplace_back(std::move(built));
    if (mode == LoadMode::Single) {
        // The new scene is already in the list and already main, so Close neither meets its
        // only-scene error nor picks another main scene. With A, B and the new one, B closes first
        // and then A.
        mainScene = &scene;
        while (scenes.size() > 1) Close(**(scenes.end() - 2));
    }
    // Until this is set LoadedScenes may pass the scene over, so it comes after the old scenes
    // have closed.
    scene.live = true;
    ComponentIndex::NoteChange();
    std::vector<Component*> affected;
    for (const Transform* root : scene.roots) root->GetObject().SpreadActivation(true, affected);
    Callbacks::Reconcile(affected);
    return scene;
}

void World::Close(Scene& scene) {
    if (scenes.size() == 1) throw InvalidOperationError("the only scene cannot be unloaded");
    Empty(scene);
    // Name and main status are taken before the erase, which deletes the scene that `scene` refers
    // to.
    const std::string name = scene.Name();
    const bool wasMain = mainScene == &scene;
    std::erase_if(scenes, [&](const std::unique_ptr<Scene>& each) { return each.get() == &scene; });
    ComponentIndex::NoteChange();
    if (wasMain) mainScene = scenes.front().get();
    // The scene is already gone at this point, so a listener's exception is logged and does not
    // reach the caller.
    try {
        Scenes::OnUnloaded.Invoke(name);
    } catch (...) {
        Log::CurrentException("unloading " + name);
    }
}

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (const std::unique_ptr<Scene>& scene : scenes) {
        if (scene->IsLive()) loaded.push_back(scene.get());
    }
    loaded.push_back(&persistent);
    return loaded;
}

}  // namespace zarv
