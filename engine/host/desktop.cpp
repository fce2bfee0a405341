/*
 * Keeps the clipboard and the opening of addresses behind one switch: while connected they go
 * through SDL and an outside program, and otherwise they stay in variables of this process.
 * OpenUrl checks the address, raises UrlOpened, and only then starts the opener, whose failure is
 * known later and comes back through UrlNotOpened. One address can therefore raise both events.
 */
#include "engine/host/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace Engine::Desktop {
namespace {

bool isConnected = false;
bool headlessOpens = true;
std::string ownClipboard;

// Posted rather than raised on the spot, because the thread that waits for the opener calls this
// too, and handlers are promised the main thread.
void ReportNotOpened(std::string url) {
    Post([url = std::move(url)] { UrlNotOpened().Raise(url); });
}

bool HasScheme(const std::string& url) {
    const std::size_t end =
        url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
    return end != std::string::npos && url[end] == ':' && std::isalpha(static_cast<unsigned char>(url[0]));
}

void StartOpener(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    // Every descriptor is closed on exec, but a link that the services accepted has the flag only once its
    // own thread starts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) {
        Log::Warning("cannot start " + program + ": " + std::strerror(error));
        return ReportNotOpened(std::move(url));
    }
    // The opener may live as long as the browser does. It fails with a status when it finds nothing to open
    // the address with.
    std::thread([child, url = std::move(url), program] {
        int status = 0;
        // Waiting also reaps the child, which would otherwise remain as a zombie.
        const bool ended = waitpid(child, &status, 0) == child;
        if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        Log::Warning(program + " could not open " + url);
        ReportNotOpened(url);
    }).detach();
}

}  // namespace

void SetConnected(bool connected) {
    isConnected = connected;
}

void SetClipboardText(const std::string& text) {
    // Kept while connected too, so that after a disconnect ClipboardText answers with the last
    // text set here.
    ownClipboard = text;
    if (isConnected) SDL_SetClipboardText(text.c_str());
}

std::string ClipboardText() {
    if (!isConnected) return ownClipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void OpenUrl(const std::string& url) {
    if (!HasScheme(url)) {
        Log::Warning("not an address that can be opened: " + url);
        return ReportNotOpened(url);
    }
    UrlOpened().Raise(url);
    if (isConnected) {
        StartOpener(url);
    } else if (!headlessOpens) {
        ReportNotOpened(url);
    }
}

Event<const std::string&>& UrlOpened() {
    static Event<const std::string&> opened;
    return opened;
}

Event<const std::string&>& UrlNotOpened() {
    static Event<const std::string&> notOpened;
    return notOpened;
}

void SetHeadlessOpens(bool opens) {
    headlessOpens = opens;
}

}  // namespace Engine::Desktop
