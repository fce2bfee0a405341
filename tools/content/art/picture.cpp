/*
 * Draws SVG with librsvg into a cairo surface and works on its pixels directly. A sprite is
 * rendered on construction, VisibleBox finds the part worth keeping, and Paste copies such a part
 * onto a page. Copies of a Picture share one surface, so pasting into one changes them all.
 */
#include "tools/content/art/picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>

namespace Content {
namespace {

// The stride counts bytes and may exceed the width, so the row is found before the cast to pixels.
uint32_t* RowOf(cairo_surface_t* surface, int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                       static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

}  // namespace

PixelBox PixelBox::Joined(const PixelBox& other) const {
    return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom)};
}

Picture::Picture(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Picture::Picture(const Sprite& sprite) : Picture(sprite.Width, sprite.Height) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(sprite.Document.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, sprite.Document.size(), &error)) {
        cairo_t* context = cairo_create(surface.get());
        const RsvgRectangle viewport{0, 0, double(sprite.Width), double(sprite.Height)};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        g_object_unref(handle);
    }
    // Covers both a document that cannot be parsed, which gives no handle, and one that fails
    // while rendering.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        Reject(sprite.Source, sprite.Name + " cannot be drawn: " + message);
    }
    // Cairo must finish its drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

PixelBox Picture::VisibleBox() const {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    // The box starts inside out, so that the first visible pixel sets all four sides.
    PixelBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = RowOf(surface.get(), y);
        for (int x = 0; x < width; ++x) {
            // Colours are premultiplied, so a fully transparent pixel is 0. A pixel at (5, 7) adds
            // the box 4, 6, 7, 9: itself and one neighbour on each side.
            if (row[x] != 0) box = box.Joined({x - 1, y - 1, x + 2, y + 2});
        }
    }
    // A picture with nothing visible still gives one pixel, so no part is empty.
    if (box.Width() <= 0) return {0, 0, 1, 1};
    return {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, width),
            std::min(box.Bottom, height)};
}

void Picture::Paste(const Picture& source, const PixelBox& part, int x, int y) {
    // Rows run from -1 to the height, with the first and last repeated by the clamp. The page
    // therefore needs a free pixel on all sides of the part, which must not be empty: 10 rows
    // pasted at y = 1 fill rows 0 to 11.
    for (int row = -1; row <= part.Height(); ++row) {
        const uint32_t* from =
            RowOf(source.surface.get(), std::clamp(part.Top + row, part.Top, part.Bottom - 1));
        uint32_t* to = RowOf(surface.get(), y + row) + x;
        std::copy(from + part.Left, from + part.Right, to);
        to[-1] = from[part.Left];
        to[part.Width()] = from[part.Right - 1];
    }
    // Tells cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
}

void Picture::SavePng(const fs::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) Reject(file.string(), cairo_status_to_string(status));
}

}  // namespace Content
