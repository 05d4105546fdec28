#pragma once

#include "engine/ui/scroll_view.h"

namespace zarv {

/// Slides its object sideways as a list scrolls: to `iconMaxX` at the viewport's top, to `iconMinX` at its bottom.
class IconScrollController : public Component {
public:
    void Describe(Fields& fields) override {
        fields("scrollRect", scrollRect)("iconMinX", iconMinX)("iconMaxX", iconMaxX);
    }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> SlideOnceLaidOut();
    void Slide();

    /// The one above it when not set.
    Ref<ScrollView> scrollRect;
    float iconMinX = -345;
    float iconMaxX = 345;
};

}  // namespace zarv
