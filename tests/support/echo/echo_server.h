// A server on a free loopback port that records what reaches it, for tests of what goes over the wire. It
// sends each request's body back, unless it is given another answer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

class EchoServer {
public:
    struct Request {
        std::string Method;
        // The path and the query, as they were sent.
        std::string Target;
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    EchoServer();
    ~EchoServer();

    // Without a closing slash.
    std::string Url() const;
    // Every answer also carries the header "Served-By: echo".
    void AnswerWith(int status, std::string body);
    std::vector<Request> Requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Testing
