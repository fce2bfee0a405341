// Serves a router on a loopback port, one thread and one request per connection, and acts out each
// service's condition. The server owns it.
#pragma once

#include <memory>

namespace Services {

class Conditions;
class Router;

class HttpListener {
public:
    // Port 0 takes any free one. A port that is in use is a std::runtime_error.
    HttpListener(int port, const Router& router, const Conditions& conditions);
    // Hangs up on every client and waits for the handlers to return.
    ~HttpListener();

    int Port() const { return port; }

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
    int port;
};

}  // namespace Services
