// Turns a draw list into pixels on the processor: for screenshots, and for a window with no graphics card.
// SDL's own software renderer does not filter textures, which would leave every outline ragged.
#pragma once

#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace Engine {

// Gives `target` the list's size and draws the whole frame on it.
void Rasterize(const DrawList& list, Bitmap& target);
// Draws only the `part` of the frame, in pixels of the target, which keeps its pixels elsewhere. The target
// has the list's size already.
void Rasterize(const DrawList& list, Bitmap& target, const Rect& part);
// The same for several parts, with one walk through the list for all of them.
void Rasterize(const DrawList& list, Bitmap& target, std::span<const Rect> parts);
// For tests: the same part with every pixel found from its texels one by one, the plain way that the quicker
// ways of `Rasterize` must match pixel for pixel.
void RasterizeTexelByTexel(const DrawList& list, Bitmap& target, const Rect& part);

}  // namespace Engine
