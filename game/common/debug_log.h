// Logging and drawing for use while developing. Nothing here checks the kind of build but the Editor forms.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/common/prelude.h"

namespace Engine {
class Node;
}

namespace Brackmoor::DebugLog {

bool isDebugBuild();

// A context adds its path to the line.
void Log(std::string_view message, const Node* context = nullptr);
void LogWarning(std::string_view message, const Node* context = nullptr);
void LogError(std::string_view message, const Node* context = nullptr);
// In a debug build only.
void LogEditor(std::string_view message);
void LogWarningEditor(std::string_view message);
void LogErrorEditor(std::string_view message);

// In the world, for so many real seconds and at least one frame. Without the depth test it covers everything.
void DrawLine(Vec2 start, Vec2 end, Color color = Colors::White, float duration = 0, bool depthTest = true);
void DrawRay(Vec2 start, Vec2 dir, Color color = Colors::White, float duration = 0, bool depthTest = true);

// Throws when the condition is false.
void Assert(bool condition);

}  // namespace Brackmoor::DebugLog
