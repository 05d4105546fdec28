#include "engine/scene/callbacks.h"

#include <algorithm>
#include <map>

#include "engine/core/prefetch.h"
#include "engine/core/static.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"

namespace zarv {
namespace {

constexpr std::array<void (Component::*)(), 3> kUpdateMethods{&Component::OnFixedUpdate, &Component::OnUpdate,
                                                              &Component::OnLateUpdate};

/// An update is short, and the next component lies elsewhere in memory.
constexpr std::size_t kFetchAhead = 2;

/// Components of one order, in the order in which they joined; null where one has left.
struct UpdateList {
    std::vector<Component*> members;
    bool hasGaps = false;
};

struct Lists {
    std::array<std::map<int, UpdateList>, 3> updates;
    std::vector<Ref<Component>> waitingToStart;
};

Static<Lists> lists;

template <class List>
void SortByOrder(List& components) {
    const auto order = [](const auto& component) { return component ? component->Type().order : 0; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

}  // namespace

void Callbacks::Join(Component& component) {
    if (component.startWasCalled) return JoinUpdateLists(component);
    lists->waitingToStart.emplace_back(component);
}

void Callbacks::JoinUpdateLists(Component& component) {
    for (std::size_t kind = 0; kind < kUpdateMethods.size(); ++kind) {
        if (!component.Type().updates[kind]) continue;
        std::vector<Component*>& members = lists->updates[kind][component.Type().order].members;
        component.updatePlaces[kind] = static_cast<std::uint32_t>(members.size());
        members.push_back(&component);
    }
}

void Callbacks::Leave(Component& component) {
    if (!component.startWasCalled) return;
    for (std::size_t kind = 0; kind < kUpdateMethods.size(); ++kind) {
        if (!component.Type().updates[kind]) continue;
        UpdateList& list = lists->updates[kind][component.Type().order];
        list.members[component.updatePlaces[kind]] = nullptr;
        list.hasGaps = true;
    }
}

void Callbacks::RunStarts() {
    while (!lists->waitingToStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(lists->waitingToStart, {});
        SortByOrder(batch);
        for (const Ref<Component>& component : batch) {
            if (!component || !component->IsActiveAndEnabled() || component->startWasCalled) continue;
            component->startWasCalled = true;
            JoinUpdateLists(*component);
            component->Guard([&] { component->OnStart(); });
        }
    }
}

void Callbacks::RunUpdates(UpdateKind kind) {
    RunStarts();
    const auto kindIndex = static_cast<std::size_t>(kind);
    const auto update = kUpdateMethods[kindIndex];
    for (auto& [order, list] : lists->updates[kindIndex]) {
        if (std::exchange(list.hasGaps, false)) {
            std::erase(list.members, nullptr);
            for (std::uint32_t place = 0; Component * member : list.members) member->updatePlaces[kindIndex] = place++;
        }
        const std::size_t membersBefore = list.members.size();
        for (std::size_t place = 0; place < membersBefore; ++place) {
            FetchAhead<Component>(list.members, place + kFetchAhead);
            if (Component* member = list.members[place]) member->Guard([=] { (member->*update)(); });
        }
    }
}

void Callbacks::Broadcast(const std::function<void(Component&)>& notify) {
    std::vector<Component*> components = FindAllInScenes<Component>();
    SortByOrder(components);
    for (Component* component : components) {
        if (component->WasCreated()) component->Guard([&] { notify(*component); });
    }
}

void Callbacks::Reconcile(std::vector<Component*> components) {
    SortByOrder(components);
    for (Component* component : components) component->Reconcile();
}

}  // namespace zarv
