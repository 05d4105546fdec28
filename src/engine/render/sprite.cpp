#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/core/static.h"
#include "engine/render/warm_up.h"
#include "engine/scene/content.h"

namespace zarv {
namespace {

constexpr std::string_view kPortraitPrefix = "portrait:";
constexpr int kPortraitSize = 192;
/// An SVG is rasterised at its own size, but with its longer side within these.
constexpr float kSmallestRaster = 160;
constexpr float kLargestRaster = 1024;

Static<Sprite::PortraitPainter> portraitPainter;
/// The addresses whose picture has been found among the content. Pictures are parsed each time a prefab that shows
/// one is made, all through play, and the content does not lose a file while the game runs.
Static<std::set<std::string, std::less<>>> foundPictures;

std::optional<std::string_view> PortraitModel(std::string_view address) {
    if (!address.starts_with(kPortraitPrefix)) return std::nullopt;
    return address.substr(kPortraitPrefix.size());
}

/// The numbers in an attribute of the SVG's root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos) return {};

    std::istringstream text{std::string(root.substr(start + opening.size()))};
    text.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

Vec2 DeclaredSize(std::string_view svg, std::string_view address) {
    const std::vector<float> width = RootNumbers(svg, "width");
    const std::vector<float> height = RootNumbers(svg, "height");
    const std::vector<float> box = RootNumbers(svg, "viewBox");
    Vec2 size(0);
    if (box.size() == 4) size = {box[2], box[3]};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (size.x <= 0 || size.y <= 0) throw ContentError(fmt::format("{}.svg declares no size", address));
    return size;
}

Vec4 DeclaredBorder(std::string_view svg, std::string_view address) {
    const std::vector<float> sides = RootNumbers(svg, "data-border");
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    if (sides.size() > 1) throw ContentError(fmt::format("{}.svg: a border is one number or four", address));
    return Vec4(sides.empty() ? 0 : sides[0]);
}

}  // namespace

/// What all sprites of one address share. The size and border are read from the file the first time one is asked.
struct Sprite::Picture {
    std::string address;
    bool read = false;
    Vec2 size{kPortraitSize};
    Vec4 border{0};
    std::optional<AtlasRegion> region;
    std::weak_ptr<Atlas> atlas;
};

Sprite::Sprite(std::string_view address) {
    /// One record per address for as long as the application runs; the addresses are the content's, so they are few.
    static Static<std::map<std::string, std::shared_ptr<Picture>, std::less<>>> pictures;
    if (address.empty()) return;
    auto found = pictures->find(address);
    if (found == pictures->end()) {
        auto made = std::make_shared<Picture>();
        made->address = address;
        found = pictures->emplace(made->address, std::move(made)).first;
    }
    picture = found->second;
}

const std::string& Sprite::Address() const {
    static const std::string none;
    return picture ? picture->address : none;
}

Sprite Sprite::Parse(std::string_view address) {
    Sprite sprite{address};
    if (sprite && !sprite.Exists()) throw ContentError(fmt::format("there is no picture \"{}\"", address));
    WarmUp::Expect(sprite);
    return sprite;
}

bool Sprite::Exists() const {
    const std::string& address = Address();
    if (const auto model = PortraitModel(address))
        return Content::Locate(fmt::format("models/{}.json", *model)).has_value();
    if (address.empty()) return false;
    if (foundPictures->contains(address)) return true;
    if (!Content::Locate(address + ".svg") && !Content::Locate(address + ".png")) return false;
    foundPictures->insert(address);
    return true;
}

Vec2 Sprite::Size() const {
    return picture ? Resolve().size : Vec2(0);
}

Vec4 Sprite::Border() const {
    return picture ? Resolve().border : Vec4(0);
}

AtlasRegion Sprite::Region() const {
    if (!picture) return {};
    Picture& shared = Resolve();
    if (shared.region && !shared.atlas.expired()) return *shared.region;

    // A picture that cannot be made is reported once, and drawn plain from then on.
    shared.region = AtlasRegion{};
    shared.atlas = Atlas::Shared();
    const float longest = std::max(shared.size.x, shared.size.y);
    const float scale =
        PortraitModel(shared.address) ? 1 : std::clamp(longest, kSmallestRaster, kLargestRaster) / longest;
    return shared.region.emplace(Atlas::Shared()->Add(Rasterize(glm::max(glm::round(shared.size * scale), 1.0f))));
}

Bitmap Sprite::Rasterize(glm::ivec2 size) const {
    const std::string& address = Address();
    if (const auto model = PortraitModel(address)) {
        if (!*portraitPainter) throw InvalidOperationError("a portrait can only be made while a frame is drawn");
        return (*portraitPainter)(*model, size.x);
    }
    if (const auto png = Content::Locate(address + ".png")) return Bitmap::FromPng(*png);
    return Bitmap::FromSvg(Content::ReadText(address + ".svg"), size.x, size.y);
}

void Sprite::SetPortraitPainter(PortraitPainter painter) {
    *portraitPainter = std::move(painter);
}

Sprite::Picture& Sprite::Resolve() const {
    Picture& shared = *picture;
    if (shared.read || PortraitModel(shared.address)) return shared;
    // A file that cannot be read leaves the record unread, so that the next use reports it again.
    if (const auto png = Content::Locate(shared.address + ".png")) {
        const Bitmap pixels = Bitmap::FromPng(*png);
        shared.size = {pixels.width, pixels.height};
    } else {
        const std::string svg = Content::ReadText(shared.address + ".svg");
        shared.size = DeclaredSize(svg, shared.address);
        shared.border = DeclaredBorder(svg, shared.address);
    }
    shared.read = true;
    return shared;
}

}  // namespace zarv
