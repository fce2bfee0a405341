// The list of debug options that F1 opens over any scene. R, while it is closed, rerolls the offers for free.
#pragma once

#include "engine/scene/node.h"
#include "game/debug/debug_options.h"

namespace Brackmoor::Game {

class DebugPanel : public Component {
public:
    // It is kept across scenes.
    static void Create(DebugOptions& options);

    explicit DebugPanel(DebugOptions& options);

private:
    void Update() override;
    void Open();
    void Close();

    DebugOptions* options;
    // Built anew for each opening, so that it shows the present values.
    Handle<Node> sheet;
};

}  // namespace Brackmoor::Game
