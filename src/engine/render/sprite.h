#pragma once

#include <functional>
#include <string>

#include "engine/render/atlas.h"

namespace zarv {

/// A picture by its address: "icons/hud/gear" or "ui/panel" (an SVG or PNG in the content, without its extension), or
/// "portrait:creatures/crab", which is rendered from that model. It is a small value; nothing is rasterised until
/// the first time it is drawn. In content it is the address as a string.
///
/// Every sprite of one address shares one record of it, address included: thousands of images hold sprites, and a
/// copy costs one counted pointer and no text of its own.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view address);

    /// Throws when there is no such picture or model; the empty text gives no sprite.
    static Sprite Parse(std::string_view address);
    const std::string& ToString() const { return Address(); }

    const std::string& Address() const;
    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite& other) const { return Address() == other.Address(); }

    /// Whether the address names a file in the content.
    bool Exists() const;
    /// The width and height that the file declares, in reference pixels. Zero for no sprite.
    Vec2 Size() const;
    /// The edges that keep their size when it is sliced, in reference pixels: left, bottom, right, top. An SVG gives
    /// them on its root element, as data-border="24" or data-border="24 32 24 24".
    Vec4 Border() const;
    /// Rasterises on first use, so call it only while a frame is being drawn. No sprite gives plain white.
    AtlasRegion Region() const;
    /// An SVG or a portrait at that size, a PNG at its own.
    Bitmap Rasterize(glm::ivec2 size) const;

    /// Renders a model to a square picture, for as long as it is set. The graphics device sets it while it draws.
    using PortraitPainter = std::function<Bitmap(std::string_view model, int size)>;
    static void SetPortraitPainter(PortraitPainter painter);

private:
    struct Picture;
    Picture& Resolve() const;

    /// Null for no sprite.
    std::shared_ptr<Picture> picture;
};

}  // namespace zarv
