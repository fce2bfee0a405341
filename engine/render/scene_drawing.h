// Draws the tree as it stands. Nothing here changes game state.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace Engine {

class Node;

// Fills the list with the main camera's view and the overlay canvases, scaled to `targetSize` pixels.
void DrawScene(DrawList& list, Vec2Int targetSize);

// Adds one subtree to the list, inside its present clip.
void DrawSubtree(DrawList& list, Node& root, const Affine& worldToTarget, const Color& tint);

// The screen as a picture; it needs no window. TakeScreenshot().SavePng("out/battle.png")
Bitmap TakeScreenshot(Vec2Int size = {Screen::Width / 2, Screen::Height / 2});

}  // namespace Engine
