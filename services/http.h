// Requests, responses and the table of routes, as the route files see them: plain values, no sockets.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

using Json = nlohmann::ordered_json;

struct Response;

struct Request {
    std::string Method;
    std::string Path;
    // What the route's closing "*" matched.
    std::string Wildcard;
    std::map<std::string, std::string> Query;
    std::string Body;
    // The token of the Authorization header, or empty.
    std::string Bearer;
    // True once the client has hung up or the server is stopping, or the listener has ended the handler's
    // wait for a change. A handler that waits must ask it often.
    std::function<bool()> IsAbandoned;
    // A handler about to wait for a change hands over what wakes its wait. At the cap on links the listener
    // may then end the wait early, to make room for another link: IsAbandoned turns true, `wake` is called
    // from another thread, and the handler answers as at the end of its wait.
    std::function<void(std::function<void()> wake)> AwaitsChange;
    // Takes room among the answers in flight for an answer of `bytes` before the handler makes it, so that
    // one with no room costs nothing. The refusal to send in its place when there is none.
    std::function<std::optional<Response>(std::size_t bytes)> RoomForAnswer;

    // Empty when the parameter is absent.
    std::string QueryValue(const std::string& name) const;
    // The body as a JSON object, as JsonObjectOf reads it.
    Json JsonBody() const;
};

struct Response {
    int Status = 200;
    std::string Body;
    std::string ContentType = "text/plain; charset=utf-8";
    // In place of the body, one that many links may send at once: a large document that many ask for is
    // then held once.
    std::shared_ptr<const std::string> SharedBody;

    std::size_t Size() const { return SharedBody ? SharedBody->size() : Body.size(); }

    static Response OfJson(const Json& body, int status = 200);
    // The file `relativePath` below `root`; 404 when there is none or the path leads out of `root`.
    static Response OfFile(const std::filesystem::path& root, std::string_view relativePath);
};

// The text as a JSON object; an empty object when it is anything else. Throws Engine::JsonNestingException
// when it is nested too deeply, which the listener answers with 400.
Json JsonObjectOf(std::string_view text);

// What the services keep and later answer one level down, such as a document's fields or an event of the
// list, may nest one level less than a body, so that the answer stays within the readers' cap. Deeper is an
// Engine::JsonNestingException that begins with `what`, which the listener answers with 400.
void CheckKeptNesting(const Json& kept, std::string_view what);

// A member of a JSON object; empty when it is absent or not a string.
std::string TextMember(const Json& object, const char* name);

// Handlers run on the connection's own thread, so they may block and must guard what they share.
using Handler = std::function<Response(const Request&)>;

struct Route {
    // The name under which a test or scenario breaks this route; empty for one that always works.
    std::string Service;
    std::string Method;
    // An exact path, or a prefix followed by "*".
    std::string Path;
    Handler Handle;
};

class Router {
public:
    void Add(std::string service, std::string method, std::string path, Handler handler);
    // The first route that fits, or null. Fills in the request's wildcard.
    const Route* Match(Request& request) const;
    const std::vector<Route>& Routes() const { return routes; }

private:
    std::vector<Route> routes;
};

}  // namespace Services
