#pragma once

#include "engine/ui/scroll_view.h"

namespace zarv {

/// Shows which part of a vertical scroll view's content is in sight; nothing shows when all of it is.
class Scrollbar final : public Widget {
public:
    void Describe(Fields& fields) override { fields("scrollView", scrollView)("thumb", thumb); }
    void OnCreate() override;
    void OnEnable() override { Follow(); }
    void OnResized() override { Follow(); }

    /// 1 at the top, 0 at the bottom.
    float Value() const { return scrollView->VerticalPosition(); }
    void SetValue(float value) { scrollView->SetVerticalPosition(value); }

private:
    void Follow() { RequestLayout(); }
    void UpdateLayout() override;

    Ref<ScrollView> scrollView;
    Ref<RectTransform> thumb;
};

}  // namespace zarv
