#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace zarv {

/// A widget that answers to a finger anywhere in its rectangle. The points it is given are screen points.
class Control : public Widget {
public:
    /// Any button or toggle was tapped; raised before the control's own event.
    static inline Event<Control&> OnAnyClick;

    void Describe(Fields& fields) override { fields("interactable", interactable); }

    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }

    virtual void OnPress(Vec2 /*point*/) {}
    /// The finger has lifted, or has gone on to drag something else.
    virtual void OnRelease() {}
    /// It lifted on the control that it came down on, and dragged nothing.
    virtual void OnTap() {}

    /// A finger that moves is offered to the control under it and then to those above, until one wants it.
    virtual bool WantsDrag(Vec2 /*movement*/) const { return false; }
    virtual void OnDragStart(Vec2 /*point*/) {}
    /// Every frame of the drag.
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}

    /// How far it is drawn pressed in: 1 under a finger, below 0 as it springs back.
    virtual float Depression() const { return 0; }

private:
    bool interactable = true;
};

}  // namespace zarv
