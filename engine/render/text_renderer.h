// Rich text in a box; see rich_text.h for the tags. Shaping and rendering are cached and shared, so a text
// that has not changed costs no more than a sprite.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/text_style.h"
#include "engine/render/visual.h"

namespace Engine {

class ShapedText;

// The alpha of `Color` fades the whole text; its other channels colour the letters that no tag does.
class TextRenderer : public Renderer {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    explicit TextRenderer(std::string text = {}, TextStyle style = {});

    Drawn<TextStyle> Style;
    // For a typewriter: the rest keep their places but are not drawn.
    Drawn<int> MaxVisibleCharacters{this, AllCharacters};

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    // Tags aside.
    int CharacterCount() const;
    // The size of the lines when they break at `width` (0: nowhere), without shrinking.
    Vec2 PreferredSize(float width = 0) const;
    // What the lines cover as they are drawn, in the node's space.
    Rect TextBounds() const;
    // The size the letters are drawn at, once shrunk to fit the box.
    float FittedSize() const;
    // How many lines it is drawn on.
    int LineCount() const;
    // Whether some of its words were left out for want of room.
    bool IsCutShort() const;
    // The id of the <link> at a point of the world.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;

    // In the node's space. A side of 0 sets no limit.
    virtual Rect Box() const = 0;

    void Draw(Painter& painter) const override;
    // A box of its own reports its changes too.
    bool ReportsChanges() const override { return true; }

private:
    ShapedText& Shaped() const;

    std::string text;
    mutable std::shared_ptr<ShapedText> shaped;
    mutable std::shared_ptr<ShapedText> measured;
    // Which rendering it shows depends on it, so a change to it is a change to the node.
    mutable float lastDrawnScale = 0;
};

// Text in the world: the style's size is in world units.
class WorldText : public TextRenderer {
public:
    using TextRenderer::TextRenderer;

    // The box around the node.
    Drawn<Vec2> Size{this, Vec2(0)};

    Rect Box() const override { return Rect::Around(Vec2(0), Size); }
};

}  // namespace Engine
