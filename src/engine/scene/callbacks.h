#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zarv {

enum class UpdateKind { Fixed, Plain, Late };

/// The lists of components that the frame loop calls. Internal to the scene folder.
class Callbacks {
public:
    static void Join(Component& component);
    static void Leave(Component& component);

    /// Starts every enabled component that has not started yet, those enabled meanwhile included.
    static void RunStarts();
    static void RunUpdates(UpdateKind kind);
    /// Tells every created component on an active object.
    static void Broadcast(const std::function<void(Component&)>& notify);

    /// Creates, enables or disables each of them as its state calls for, the lowest `kOrder` first. Sorts them so.
    static void Reconcile(std::vector<Component*>& components);

private:
    static void JoinUpdateLists(Component& component);
};

}  // namespace zarv
