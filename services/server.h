// The local stand-in for the cloud: HTTP and NTP on loopback, over one SQLite file. It serves from its
// own threads for as long as the object lives. A program's `main` (or a test) owns it.
#pragma once

#include "services/conditions.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Services {

struct Backend;

struct ServerOptions {
    // Created when missing.
    std::filesystem::path DataDirectory;
    std::filesystem::path ShareDirectory;
    // 0 takes any free port. NTP answers on the UDP port of the same number.
    int Port = 0;
};

class Server {
public:
    // A port in use or an unusable data folder is a std::runtime_error that names it.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;
    // "http://127.0.0.1:<port>", without a closing slash.
    std::string Url() const;

    // `service` is a name from docs/services.md, or "all".
    void SetCondition(std::string_view service, Condition condition);
    // Sets the services' clock ahead of the machine's (or behind it): ages tokens, moves the server time.
    void SetClockOffset(std::chrono::seconds offset);
    Backend& State();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Services
