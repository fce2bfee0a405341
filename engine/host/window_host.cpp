#include "engine/host/window_host.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/host/desktop.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/frame_loop.h"

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;
// Of the desktop's height; the rest is for the title bar.
constexpr float OpeningShare = 0.92f;
constexpr int SmallestHeight = 320;
// A window that nobody sees is not drawn, and its frames come this seldom: a hidden game should cost next to
// nothing, yet still hear answers and timers.
constexpr int HiddenFrameMilliseconds = 250;

// Unlike the steady clock, this one counts through a suspend of the machine.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// On the same clock, when the process began; 0 when the kernel does not say.
double ProcessStartSinceBoot() {
    std::string line;
    try {
        line = ReadFile("/proc/self/stat");
    } catch (const IOException&) {
        return 0;
    }
    // The name in brackets may hold spaces; the start time is the 20th field after it.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    for (int i = 0; i < 19; ++i) fields >> skipped;
    unsigned long long ticks = 0;
    fields >> ticks;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The largest picture of the screen's proportions that fits, in the middle of the room.
Rect FitScreen(Vec2 room) {
    const Vec2 scales = room / Screen::Size;
    const Vec2 size = glm::max(glm::round(Screen::Size * std::min(scales.x, scales.y)), 1.0f);
    return Rect::FromSize(glm::floor((room - size) / 2.0f), size);
}

Subscription OpenDisplay() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    Subscription display([] { SDL_Quit(); });
    // Finding no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
        throw IOException("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    return display;
}

SDL_Window* OpenWindow(const std::string& title) {
    SDL_Rect desktop{0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2Int size = FitScreen(Vec2(desktop.w, desktop.h) * OpeningShare).Size();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw IOException(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, SmallestHeight * Screen::Width / Screen::Height, SmallestHeight);
    return window;
}

// The window works as well without its icon, so a file that cannot be read is only worth a warning.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    Bitmap picture;
    try {
        picture = Bitmap::LoadPng(file);
    } catch (const IOException& error) {
        return Log::Warning(fmt::format("The window has no icon: {}", error.what()));
    }
    std::vector<Pixel> pixels = picture.Unmultiplied();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), picture.Width(), picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

struct WindowHost::Window {
    Window(const std::string& title, const std::filesystem::path& icon)
        : Native(OpenWindow(title), SDL_DestroyWindow) {
        SetIcon(Native.get(), icon);
        List.WaitsForPictures = false;
        SDL_ShowWindow(Native.get());
    }

    Vec2 ToScreen(int x, int y) const {
        Vec2Int size(0);
        SDL_GetWindowSize(Native.get(), &size.x, &size.y);
        const Rect picture = FitScreen(size);
        const Vec2 fraction = (Vec2(x, y) + 0.5f - picture.Min) / picture.Size();
        return Vec2(fraction.x, 1 - fraction.y) * Screen::Size;
    }

    void SetMinimized(bool minimized) {
        if (std::exchange(Minimized, minimized) != minimized) FrameLoop::PauseChanged().Raise(minimized);
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        // The window may have lost its pixels, or show them at another size or scale. A change of focus is
        // drawn at once too, as a desktop may dim or frame the window anew.
        switch (event.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: List.ForgetShown();
        }
        switch (event.event) {
            // Without a window manager nobody minimises: the window is only unmapped.
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimized(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetMinimized(false);
                return FrameLoop::FocusChanged().Raise(true);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Input::PushCancel();
                return FrameLoop::FocusChanged().Raise(false);
        }
    }

    void OnButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = ToScreen(event.x, event.y);
        if (event.state == SDL_RELEASED) return Input::PushRelease(position);
        if (Rect{Vec2(0), Screen::Size}.Contains(position)) Input::PushPress(position);
    }

    static void OnKey(const SDL_KeyboardEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        Input::PushKey(Key{event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym}, down);
        if (down && event.keysym.sym == SDLK_BACKSPACE) Input::PushText("\b");
    }

    void OnEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return FrameLoop::RequestQuit();
            case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return OnButton(event.button);
            case SDL_MOUSEMOTION: return Input::PushMove(ToScreen(event.motion.x, event.motion.y));
            case SDL_KEYDOWN:
            case SDL_KEYUP: return OnKey(event.key);
            case SDL_TEXTINPUT: return Input::PushText(event.text.text);
            case SDL_RENDER_DEVICE_RESET: List.Textures = {}; [[fallthrough]];
            case SDL_RENDER_TARGETS_RESET: List.ForgetShown(); return;
        }
    }

    // A display that waits for its own refresh has mostly used the time up already.
    void SleepUntilFrameIsDue() {
        if (Minimized) {
            SDL_WaitEventTimeout(nullptr, HiddenFrameMilliseconds);
            Due = SecondsSinceBoot();
            return;
        }
        const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : DefaultFrameRate;
        const double now = SecondsSinceBoot();
        Due = std::max(Due + 1.0 / rate, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(Due - now));
    }

    Subscription Display = OpenDisplay();
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Native;
    std::unique_ptr<SdlBackend> Backend = SdlBackend::Create(Native.get());
    Subscription Sound = AudioMixer::OpenDevice();
    DrawList List;
    bool Minimized = false;
    bool Shown = false;
    // The window's size in pixels when it was last drawn.
    Vec2Int ShownOutput{0};
    double LastFrame = SecondsSinceBoot();
    double Due = 0;
};

WindowHost::WindowHost(const std::string& title, const std::filesystem::path& icon)
    : window(std::make_unique<Window>(title, icon)) {
    Desktop::SetConnected(true);
}

WindowHost::~WindowHost() {
    Desktop::SetConnected(false);
}

double WindowHost::BeginFrame() {
    window->SleepUntilFrameIsDue();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        try {
            window->OnEvent(event);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    const double now = SecondsSinceBoot();
    return now - std::exchange(window->LastFrame, now);
}

// A frame that would show what the window already shows is neither drawn nor presented, and one that changes
// a part of it draws that part.
void WindowHost::Present() {
    if (window->Minimized) return;
    const Vec2Int output = window->Backend->OutputSize();
    const Rect picture = FitScreen(output);
    DrawScene(window->List, picture.Size());
    const std::vector<Rect> changed = window->ShownOutput == output
                                          ? window->List.ChangedSinceShown()
                                          : std::vector<Rect>{{Vec2(0), picture.Size()}};
    if (changed.empty()) return;
    window->Backend->Present(window->List, picture.Min, changed);
    window->List.MarkShown();
    window->ShownOutput = output;
    if (!std::exchange(window->Shown, true)) {
        Log::Info(fmt::format("The first frame was shown {:.3f} s after the start of the process.",
                              SecondsSinceBoot() - ProcessStartSinceBoot()));
    }
}

void ShowMessageBox(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        Log::Warning(fmt::format("The message \"{}\" could not be shown: {}", title, SDL_GetError()));
}

}  // namespace Engine
