#pragma once

#include "engine/scene/object_pool.h"
#include "engine/tween/tween_handle.h"

namespace zarv {

/// Fades the text on its object, by default whenever its pool hands it out, and gives it its colour back for the next use.
class FadeOutScreenText : public Component, public IPoolable {
public:
    void Describe(Fields& fields) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnDestroy() override { OnDespawn(); }

    void FadeOut(Action onFadeOutFinished, float second, float delay);

private:
    bool autoFadeOut = true;
    float autoFadeOutTime = 0.5f;
    float autoFadeOutDelay = 0.5f;
    std::optional<Color> colorAtStart;
    Tween fade;
};

}  // namespace zarv
