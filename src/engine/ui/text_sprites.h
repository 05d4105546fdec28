#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace zarv {

/// The pictures that a text can hold, as content/text/sprites.json sets them out. Asking for one that does not exist
/// gives no sprite and a warning.
class TextSprites {
public:
    /// An icon or a model's portrait by its file's name, in any folder, whatever its capitals and underscores.
    static Sprite Named(std::string_view name);
    static Sprite At(int index);

    /// Throws when that file of content/text/ is broken.
    static void Check(const std::string& address);
};

}  // namespace zarv
