/*
 * Shows the scroll view's window as a thumb set by its anchors, laid out again when the content
 * moves or changes.
 */
#include "engine/ui/scrollbar.h"

namespace zarv {

void Scrollbar::OnCreate() {
    scrollView->OnValueChanged.Add(this, &Scrollbar::Follow);
    scrollView->GetContent().OnChanged.Add(this, &Scrollbar::Follow);
}

void Scrollbar::UpdateLayout() {
    const float window = scrollView->Viewport().Height();
    const float sheet = scrollView->GetContent().Height();
    thumb->GetObject().SetActive(sheet > window);
    if (sheet <= window) return;
    const float inSight = window / sheet;
    // With 300 of 1000 in sight, the top gives a thumb from 0.7 to 1.
    const float bottom = (1 - inSight) * Clamp01(Value());
    thumb->SetAnchors({0, bottom}, {1, bottom + inSight});
}

}  // namespace zarv
