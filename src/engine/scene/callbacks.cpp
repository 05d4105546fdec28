#include "engine/scene/callbacks.h"

#include <algorithm>
#include <map>

#include "engine/core/static.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"

namespace zarv {
namespace {

/// The fixed, the plain and the late update.
constexpr std::size_t kUpdateKinds = 3;
/// An update is short, and the next component lies elsewhere in memory.
constexpr std::size_t kFetchAhead = 2;

/// A component in a list, with its class's own run of the list's update. A frame reads the list in order and calls
/// that: an update that has little to do then reads only what it needs of its component, and never the line that holds
/// the pointer to the class's table of virtual functions.
struct Member {
    Component* component;
    void (*run)(Component&);
};

/// Components of one order, in the order in which they joined; null where one has left.
struct UpdateList {
    std::vector<Member> members;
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
    const ComponentType& type = component.Type();
    for (std::size_t kind = 0; kind < kUpdateKinds; ++kind) {
        if (!type.updates[kind]) continue;
        std::vector<Member>& members = lists->updates[kind][type.order].members;
        component.updatePlaces[kind] = static_cast<std::uint32_t>(members.size());
        members.push_back({&component, type.run[kind]});
    }
}

void Callbacks::Leave(Component& component) {
    if (!component.startWasCalled) return;
    for (std::size_t kind = 0; kind < kUpdateKinds; ++kind) {
        if (!component.Type().updates[kind]) continue;
        UpdateList& list = lists->updates[kind][component.Type().order];
        list.members[component.updatePlaces[kind]].component = nullptr;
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
    for (auto& [order, list] : lists->updates[kindIndex]) {
        if (std::exchange(list.hasGaps, false)) {
            std::erase_if(list.members, [](const Member& member) { return !member.component; });
            for (std::uint32_t place = 0; const Member& member : list.members)
                member.component->updatePlaces[kindIndex] = place++;
        }
        // Read by place: an update may add members, and move the list.
        const std::size_t membersBefore = list.members.size();
        for (std::size_t place = 0; place < membersBefore; ++place) {
            if (place + kFetchAhead < membersBefore) __builtin_prefetch(list.members[place + kFetchAhead].component);
            const Member member = list.members[place];
            if (member.component) member.component->Guard([=] { member.run(*member.component); });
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

void Callbacks::Reconcile(std::vector<Component*>& components) {
    SortByOrder(components);
    for (Component* component : components) component->Reconcile();
}

}  // namespace zarv
