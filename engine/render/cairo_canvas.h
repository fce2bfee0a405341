// Lets Cairo draw on a bitmap or read from it. For the renderer's own source files only.
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace Engine {

struct CairoDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;

// The surface shares the bitmap's pixels and must not outlive it.
inline CairoSurface SurfaceOver(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.Row(0)));
    const int stride = bitmap.Width() * static_cast<int>(sizeof(Pixel));
    return CairoSurface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.Width(),
                                                            bitmap.Height(), stride));
}

inline CairoContext DrawOn(Bitmap& bitmap) {
    return CairoContext(cairo_create(SurfaceOver(bitmap).get()));
}

}  // namespace Engine
