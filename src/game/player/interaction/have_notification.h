#pragma once

namespace zarv {

/// Something that shows a notice while the creature is near. It is a component on the object of a collider.
class IHaveNotification {
public:
    virtual ~IHaveNotification() = default;

    virtual void OpenNotification() = 0;
    virtual void CloseNotification() = 0;
};

}  // namespace zarv
