/*
 * Moves pictures between files, SDL surfaces and premultiplied pixels in memory. Both loaders end
 * in Premultiplied, which takes over the surface they got, converts it to one known format and
 * multiplies the colour by alpha; SavePng divides it out again on a copy. Failures surface as
 * exceptions that carry SDL's error text. Halving and pasting work on the pixels alone.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/core/sdl_library.h"

namespace zarv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(SdlFunctions::FreeSurface)>;

constexpr int kOpaque = 255;

// Takes ownership of the surface, so a later throw still frees it.
Surface Checked(SDL_Surface* surface, std::string_view what) {
    if (!surface) throw std::runtime_error(fmt::format("Cannot read {}: {}", what, Sdl().GetError()));
    return {surface, Sdl().FreeSurface};
}

Bitmap Premultiplied(SDL_Surface* loaded, std::string_view what) {
    const Surface source = Checked(loaded, what);
    const Surface converted = Checked(Sdl().ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), what);
    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stepped by the surface's pitch, because SDL may pad them beyond the width.
        const auto* row = reinterpret_cast<const Bitmap::Pixel*>(static_cast<const char*>(converted->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * converted->pitch);
        for (int x = 0; x < bitmap.width; ++x) {
            // The product is worked out in ints, as it would overflow a byte. It rounds down: 200
            // at alpha 128 becomes 100.
            bitmap.At(x, y) = {glm::ivec3(row[x]) * int{row[x].a} / kOpaque, row[x].a};
        }
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromAlpha(int width, int height, const std::uint8_t* alpha, int bytesPerRow) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // Premultiplied white has the same value in all four channels.
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Pixel(alpha[y * bytesPerRow + x]);
    }
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height) {
    SDL_RWops* stream = Sdl().RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = stream ? SdlImage().LoadSizedSvg(stream, width, height) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked. A
    // stream that never opened gives a null surface, which Premultiplied reports.
    if (stream) Sdl().RWClose(stream);
    return Premultiplied(surface, "the SVG");
}

Bitmap Bitmap::FromPng(const std::filesystem::path& file) {
    return Premultiplied(SdlImage().Load(file.c_str()), file.string());
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and full alpha leaves the colour as it is.
        if (pixel.a == 0 || pixel.a == kOpaque) continue;
        // Undoes the multiplication, less what rounding lost: 100 at alpha 128 comes back as 199.
        // The cap keeps a colour brighter than its alpha from wrapping round.
        pixel = {glm::min(glm::ivec3(pixel) * kOpaque / int{pixel.a}, kOpaque), pixel.a};
    }
    constexpr int kBitsPerPixel = 32;
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    // The surface borrows these pixels rather than copying them, so the vector has to outlive it.
    const Surface surface(Sdl().CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, kBitsPerPixel, pitch,
                                                               SDL_PIXELFORMAT_RGBA32),
                          Sdl().FreeSurface);
    if (!surface || SdlImage().SavePng(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), Sdl().GetError()));
    }
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const glm::ivec4 sum = glm::ivec4(At(2 * x, 2 * y)) + glm::ivec4(At(2 * x + 1, 2 * y)) +
                                   glm::ivec4(At(2 * x, 2 * y + 1)) + glm::ivec4(At(2 * x + 1, 2 * y + 1));
            // Adding 2 rounds to the nearest value instead of down: a sum of 6 gives 2, not 1.
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // The loop bounds do the clipping: with y at -3, the first three rows of the source are
    // skipped.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            At(x + column, y + row) = source.At(column, row);
        }
    }
}

}  // namespace zarv
