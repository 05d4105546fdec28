#pragma once

#include "engine/core/static.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_view.h"
#include "game/hud/views/click_handler.h"

namespace zarv {

ZARV_ENUM(ToggleState, Show, Hide);

/// Makes the button on its object show, or hide, one view.
class UIViewToggle : public ClickHandler {
public:
    void Describe(Fields& fields) override { fields("toggleState", toggleState)("uiView", uiView); }

    void ToggleView() { uiView->SetShown(toggleState == ToggleState::Show); }

private:
    void OnClick() override { ToggleView(); }

    ToggleState toggleState = ToggleState::Show;
    Ref<UiView> uiView;
};

/// Brings its entry of a list into view. Only one list scrolls at a time.
class Scroller : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void Construct() { InitializeComponents(); }

    virtual void ScrollTo();
    /// Defaults to the entry's own rectangle, in the nearest scroll view above it.
    virtual void InitializeComponents();
    bool IsValidSetup() const { return scrollRect && rectTransform; }
    /// From 0 for an entry at the top of the list to 1.
    float CalculateNormalizedPosition() const;

private:
    static inline Static<Tween> activeScrollTween;

    Ref<ScrollView> scrollRect;
    Ref<RectTransform> rectTransform;
    float scrollDuration = 0.4f;
};

}  // namespace zarv
