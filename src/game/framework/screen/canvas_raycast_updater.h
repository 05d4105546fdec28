#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace zarv {

/// Sets the touch switches of its object's canvas group at the start, and again whenever it is enabled.
class CanvasRaycastUpdater : public Component {
public:
    void Describe(Fields& fields) override {
        fields("isInteractable", isInteractable)("isRaycastBlocked", isRaycastBlocked);
    }

    void OnStart() override {
        canvasGroup = Require<CanvasGroup>();
        Apply();
    }

    void OnEnable() override {
        if (canvasGroup) Apply();
    }

private:
    void Apply() const {
        canvasGroup->SetInteractable(isInteractable);
        canvasGroup->SetBlocksTouches(isRaycastBlocked);
    }

    bool isInteractable = false;
    bool isRaycastBlocked = false;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace zarv
