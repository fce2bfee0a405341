// Pixels in memory, with PNG reading and writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/geometry.h"

namespace Engine {

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

// Rows run from the top down.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = 0);

    // Both throw an error that names the file.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Vec2Int Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    Pixel At(int x, int y) const { return Row(y)[x]; }

    // The part must lie inside the bitmap.
    Bitmap Cropped(Vec2Int topLeft, Vec2Int partSize) const;
    Bitmap Resized(Vec2Int newSize) const;
    Bitmap Grayed() const;
    // The pixels, row after row, with the colour apart from the alpha, as most other libraries take them.
    std::vector<Pixel> Unmultiplied() const;

private:
    Vec2Int size{0};
    std::vector<Pixel> pixels;
};

}  // namespace Engine
