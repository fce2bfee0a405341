// A small HTTP server inside the app, reachable from this machine only. It listens while it lives.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class LoopbackListener {
public:
    // A longer body, or one that does not state its length, is refused before the handler sees it.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;

    struct Request {
        std::string Method;
        // The page on whose behalf a browser sends the request; empty when there is none.
        std::string Origin;
        std::string Body;
    };

    struct Response {
        int Status = 200;
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;
    };

    // Called on the listener's own threads, whatever the path.
    using Handler = std::function<Response(const Request&)>;

    // Null when the port is in use. Port 0 takes any free one.
    static std::unique_ptr<LoopbackListener> TryListen(int port, Handler handler);

    virtual ~LoopbackListener() = default;
    virtual int Port() const = 0;
};

}  // namespace Engine
