#pragma once

namespace zarv {

/// A site that opens its display while the creature is within its reach. It is a component on the object of the
/// site's trigger.
class IInteractableBase {
public:
    virtual ~IInteractableBase() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace zarv
