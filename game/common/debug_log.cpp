/*
 * Sends developer messages to the engine's log and draws temporary lines in the world. The log
 * functions all end in Write, which adds the context's path; the Editor forms first ask
 * isDebugBuild. A drawn line is an ordinary scene node that carries the task which later destroys
 * it, so callers have nothing to clean up.
 */
#include "game/common/debug_log.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

namespace Brackmoor::DebugLog {
namespace {

using Severity = Engine::Log::Severity;

constexpr float LineWidth = 0.02f;

void Write(Severity severity, std::string_view message, const Node* context) {
    Engine::Log::Write(severity, std::string(message) + (context ? " (" + context->Path() + ")" : ""));
}

Task<> DestroyAfter(Node* node, float seconds) {
    co_await DelayReal(seconds);
    node->Destroy();
}

}  // namespace

// Decided when this file is compiled: defining NDEBUG for it silences the Editor forms, whatever
// the other files were built with.
bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Log(std::string_view message, const Node* context) {
    Write(Severity::Info, message, context);
}

void LogWarning(std::string_view message, const Node* context) {
    Write(Severity::Warning, message, context);
}

void LogError(std::string_view message, const Node* context) {
    Write(Severity::Error, message, context);
}

// Only the writing is skipped outside a debug build; the caller has still built the message.
void LogEditor(std::string_view message) {
    if (isDebugBuild()) Log(message);
}

void LogWarningEditor(std::string_view message) {
    if (isDebugBuild()) LogWarning(message);
}

void LogErrorEditor(std::string_view message) {
    if (isDebugBuild()) LogError(message);
}

void DrawLine(Vec2 start, Vec2 end, Color color, float duration, bool depthTest) {
    Node& node = Node::Create("DebugLine");
    auto& line = node.Add<LineRenderer>();
    line.Points = {start, end};
    line.Width = LineWidth;
    line.Color = color;
    // The highest order puts the line in front of whatever else shares its sorting layer.
    line.Sorting = {depthTest ? "Field" : "Popup", std::numeric_limits<int>::max()};
    line.Run(DestroyAfter(&node, duration));
}

// The length of dir counts, as it is added to start unchanged: from (1, 1) a dir of (0, 2) draws
// to (1, 3).
void DrawRay(Vec2 start, Vec2 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

void Assert(bool condition) {
    if (!condition) throw Exception("An assertion failed.");
}

}  // namespace Brackmoor::DebugLog
