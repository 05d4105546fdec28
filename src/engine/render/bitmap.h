#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zarv {

/// Pixels in memory: RGBA with the colour already multiplied by alpha, top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0));

    /// White, with one byte for each pixel as its alpha: a glyph's distance field, say.
    static Bitmap FromAlpha(int width, int height, const std::uint8_t* alpha, int bytesPerRow);
    /// These three throw when the picture cannot be read or written.
    static Bitmap FromSvg(std::string_view text, int width, int height);
    static Bitmap FromPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Half as wide and as high, each pixel the mean of four.
    Bitmap Halved() const;
    /// Copies `source` with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
};

}  // namespace zarv
