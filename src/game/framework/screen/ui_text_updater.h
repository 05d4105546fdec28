#pragma once

#include "game/framework/singleton.h"

namespace zarv {

/// Puts pooled texts on the screen over places in the world. It sits on a rectangle of a screen canvas.
class UITextUpdater : public Singleton<UITextUpdater> {
public:
    void Describe(Fields& fields) override { fields("textPrefab", textPrefab); }

    /// An animated text floats up a little.
    void CreateTextOnScreen(std::string text, Vec3 worldPosition, bool animate = true);

private:
    Template textPrefab;
};

}  // namespace zarv
