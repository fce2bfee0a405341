/*
 * Loads, saves and reshapes pictures held as premultiplied pixels. Loading and resizing to another
 * size both end in one Cairo paint into a fresh bitmap, while cropping, graying and unmultiplying
 * work on the pixels directly. Cairo reaches a bitmap through a surface laid over its memory, so
 * the bitmap must outlive that surface.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/render/cairo_canvas.h"

namespace Engine {
namespace {

Bitmap Paint(cairo_surface_t* source, Vec2Int sourceSize, Vec2Int size) {
    Bitmap result(size);
    const CairoContext cairo = DrawOn(result);
    // The scale has to come before the source is set, since Cairo fixes a source's placement at
    // that moment. From 200 to 50 pixels wide it is 0.25.
    cairo_scale(cairo.get(), static_cast<double>(size.x) / sourceSize.x,
                static_cast<double>(size.y) / sourceSize.y);
    cairo_set_source_surface(cairo.get(), source, 0, 0);
    // Repeats the edge pixels, so that filtering at the border does not blend in transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
    return result;
}

}  // namespace

Bitmap::Bitmap(Vec2Int size, Pixel fill)
    : size(size), pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

// The library reports most files that are not pictures as a lack of memory, so the file is read here and its
// signature looked at first.
Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n");
    const Bytes bytes = ReadFile(file);
    if (!bytes.starts_with(Signature))
        throw IOException(fmt::format("cannot read the image {}: it is not a PNG picture", file.string()));
    std::string_view unread = bytes;
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& left = *static_cast<std::string_view*>(closure);
        // A file cut short ends in an error status here, not in a partly filled buffer.
        if (left.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(left.data(), length, data);
        left.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const CairoSurface png(cairo_image_surface_create_from_png_stream(read, &unread));
    if (const cairo_status_t status = cairo_surface_status(png.get()); status != CAIRO_STATUS_SUCCESS) {
        throw IOException(fmt::format("cannot read the image {}: it is damaged ({})", file.string(),
                                      cairo_status_to_string(status)));
    }
    const Vec2Int size(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    // The loaded surface may have another pixel format, such as one without alpha; painting
    // converts it to the bitmap's own.
    return Paint(png.get(), size, size);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // A failure here is dropped: if the folder is really missing, the write below fails and names
    // the file.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    const cairo_status_t status = cairo_surface_write_to_png(SurfaceOver(*this).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw IOException(
            fmt::format("cannot write the image {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

Bitmap Bitmap::Cropped(Vec2Int topLeft, Vec2Int partSize) const {
    Bitmap part(partSize);
    for (int y = 0; y < partSize.y; ++y) std::copy_n(Row(topLeft.y + y) + topLeft.x, partSize.x, part.Row(y));
    return part;
}

Bitmap Bitmap::Resized(Vec2Int newSize) const {
    return newSize == size ? *this : Paint(SurfaceOver(*this).get(), size, newSize);
}

Bitmap Bitmap::Grayed() const {
    Bitmap gray = *this;
    for (Pixel& pixel : gray.pixels) {
        // The weights add up to 256, so white stays 255 after the shift; pure red gives 77 * 255
        // >> 8 = 76.
        const Pixel light =
            (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
    return gray;
}

std::vector<Pixel> Bitmap::Unmultiplied() const {
    std::vector<Pixel> straight;
    straight.reserve(pixels.size());
    for (const Pixel pixel : pixels) {
        const Pixel alpha = pixel >> 24;
        // Adding half the alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // Alpha 0 cannot be divided by and gives 0.
        const auto channel = [&](int shift) -> Pixel {
            return alpha == 0 ? 0 : ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha << shift;
        };
        straight.push_back(alpha << 24 | channel(16) | channel(8) | channel(0));
    }
    return straight;
}

}  // namespace Engine
