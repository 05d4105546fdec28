/*
 * Scrolls a list smoothly to one entry, using a single shared tween so that a new scroll cancels
 * the one before it.
 */
#include "game/hud/views/view_widgets.h"

namespace zarv {

void Scroller::Describe(Fields& fields) {
    fields("scrollRect", scrollRect)("rectTransform", rectTransform)("scrollDuration", scrollDuration);
}

void Scroller::DescribeOperations(Operations& operations) {
    operations("ScrollTo", this, &Scroller::ScrollTo);
}

void Scroller::InitializeComponents() {
    if (!scrollRect) scrollRect = FindInParents<ScrollView>();
    if (!rectTransform) rectTransform = Find<RectTransform>();
}

void Scroller::ScrollTo() {
    if (!IsValidSetup()) return;
    activeScrollTween->Kill();
    const auto scroll = [list = scrollRect](float position) { list->SetVerticalPosition(position); };
    // The scroll view counts from 1 at the top, the reverse of the entry's measure.
    const float end = 1 - CalculateNormalizedPosition();
    *activeScrollTween = tween::Value(scrollRect.Get(), scrollRect->VerticalPosition(), end, scrollDuration, scroll)
                             .Ease(Ease::InOutQuad);
}

float Scroller::CalculateNormalizedPosition() const {
    // Content 1000 high in a viewport of 400 leaves 600 of travel, so an entry at y = -150 gives
    // 0.25. Content that fits gives 0.
    const float travel = scrollRect->GetContent().Height() - scrollRect->Viewport().Height();
    return travel > 0 ? Clamp01(std::abs(rectTransform->AnchoredPosition().y) / travel) : 0;
}

}  // namespace zarv
