#include "services/http.h"

#include "engine/core/files.h"
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>

namespace Services {
namespace {

std::string ContentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> Types = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".js", "text/javascript"},
        {".json", "application/json"},
    };
    const auto found = Types.find(file.extension().string());
    return found == Types.end() ? "application/octet-stream" : found->second;
}

// How many objects and arrays deep the value reaches; its reader has capped that already.
int Nesting(const Json& value) {
    int deepest = 0;
    if (value.is_structured()) {
        for (const Json& element : value) deepest = std::max(deepest, Nesting(element));
    }
    return value.is_structured() ? deepest + 1 : 0;
}

}  // namespace

std::string Request::QueryValue(const std::string& name) const {
    const auto found = Query.find(name);
    return found == Query.end() ? std::string() : found->second;
}

Json Request::JsonBody() const {
    return JsonObjectOf(Body);
}

Json JsonObjectOf(std::string_view text) try {
    Json object = Engine::ParseJson(text);
    return object.is_object() ? object : Json::object();
} catch (const Engine::JsonNestingException&) {
    throw;
} catch (const Engine::JsonException&) {
    return Json::object();
}

void CheckKeptNesting(const Json& kept, std::string_view what) {
    if (Nesting(kept) >= Engine::DeepestJsonNesting)
        throw Engine::JsonNestingException(fmt::format(
            "{} nested more than {} deep, too deep to be answered.", what, Engine::DeepestJsonNesting - 1));
}

Response Response::OfJson(const Json& body, int status) {
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json"};
}

Response Response::OfFile(const std::filesystem::path& root, std::string_view relativePath) {
    const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
    const bool staysInside = !relative.empty() && relative.is_relative() && *relative.begin() != ".." &&
                             relativePath.find('\0') == std::string_view::npos;
    std::error_code ignored;
    if (!staysInside || !std::filesystem::is_regular_file(root / relative, ignored)) {
        return {404, "No such file."};
    }
    try {
        return {200, Engine::ReadFile(root / relative), ContentTypeOf(relative)};
    } catch (const Engine::IOException&) {
        return {500, "The file cannot be read."};
    }
}

std::string TextMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void Router::Add(std::string service, std::string method, std::string path, Handler handler) {
    routes.push_back({std::move(service), std::move(method), std::move(path), std::move(handler)});
}

const Route* Router::Match(Request& request) const {
    for (const Route& route : routes) {
        if (route.Method != request.Method) {
            continue;
        }
        const std::string_view path = route.Path;
        if (path.ends_with('*') && request.Path.starts_with(path.substr(0, path.size() - 1))) {
            request.Wildcard = request.Path.substr(path.size() - 1);
            return &route;
        }
        if (path == request.Path) {
            return &route;
        }
    }
    return nullptr;
}

}  // namespace Services
