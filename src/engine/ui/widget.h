#pragma once

#include "engine/ui/rect_transform.h"

namespace zarv {

/// A component that lives in its object's rectangle. Widgets have no update of their own: they ask for work when
/// something has changed, so a screen at rest costs nothing.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Of(*this); }

    void OnAssemble() override { GetRect(); }
    virtual void OnResized() {}

    /// Does now all the layout that would otherwise wait for the end of the frame.
    static void FlushLayout();
    static void AnimateAll();

protected:
    /// Has `UpdateLayout` run before the frame is drawn, unless the widget is switched off.
    void RequestLayout();
    virtual void UpdateLayout() {}

    /// Has `Animate` run once a frame, with unscaled time, until it returns false.
    void StartAnimating();
    virtual bool Animate(float /*seconds*/) { return false; }

private:
    bool awaitsLayout = false;
    bool animating = false;
};

}  // namespace zarv
