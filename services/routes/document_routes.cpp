// The document database. Every change raises a document's revision, a deletion included, so that a device
// can tell which of two answers is the newer, and can wait for the next change.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "services/routes/routes.h"

namespace Services {
namespace {

using namespace std::chrono_literals;

// Shorter than any client's time limit, so that a quiet document is not mistaken for a dead server.
constexpr auto LongestWait = 5s;

struct Document {
    std::int64_t Revision = 0;
    Json Fields;

    Response Answer() const { return Response::OfJson({{"revision", Revision}, {"fields", Fields}}); }
};

// Tells the device that trying again cannot help.
Response Refusal(int status, const char* reason) {
    return Response::OfJson({{"refused", reason}}, status);
}

// How many objects and arrays deep the value reaches; its readers have capped that already.
int Nesting(const Json& value) {
    int deepest = 0;
    if (value.is_structured()) {
        for (const Json& element : value) deepest = std::max(deepest, Nesting(element));
    }
    return value.is_structured() ? deepest + 1 : 0;
}

// The answer carries the fields one level down, so they must leave that level to the reader's cap.
std::optional<Json> ParseFields(const std::string& body) try {
    Json fields = Engine::ParseJson(body);
    if (!fields.is_object()) return std::nullopt;
    if (Nesting(fields) >= Engine::DeepestJsonNesting)
        throw Engine::JsonNestingException(
            fmt::format("The fields are nested more than {} deep, too deep to be answered.",
                        Engine::DeepestJsonNesting - 1));
    return std::make_optional(std::move(fields));
} catch (const Engine::JsonNestingException&) {
    throw;
} catch (const Engine::JsonException&) {
    return std::nullopt;
}

class Documents {
public:
    explicit Documents(Backend& backend) : backend(backend) {
        backend.Database.ExecuteScript(R"(
            CREATE TABLE IF NOT EXISTS documents (
                path TEXT PRIMARY KEY,
                account TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
                revision INTEGER NOT NULL,
                fields TEXT NOT NULL))");
    }

    Response Serve(const Request& request) {
        const auto account = backend.AccountOf(request.Bearer, TokenKind::CloudUser);
        if (!account) return {401, "The token is not valid."};
        const std::string path = request.QueryValue("path");
        const auto segments = Engine::Split(path, '/');
        if (segments.size() < 2 || segments[0] != "user" || segments[1] != *account)
            return Refusal(403, "The document belongs to another account.");
        return request.Method == "GET" ? Read(path, request) : Write(path, *account, request);
    }

private:
    Document Load(const std::string& path) {
        const auto row =
            backend.Database.QueryFirst("SELECT revision, fields FROM documents WHERE path = ?", {path});
        return row ? Document{row->Integer(0), Engine::ParseJson(row->Text(1))} : Document();
    }

    // With "after", the answer waits a while for a later revision than that.
    Response Read(const std::string& path, const Request& request) {
        const auto after = Engine::ParseInteger<std::int64_t>(request.QueryValue("after"));
        const auto deadline = std::chrono::steady_clock::now() + LongestWait;
        std::unique_lock lock(mutex);
        Document document = Load(path);
        while (after && document.Revision <= *after && std::chrono::steady_clock::now() < deadline &&
               !request.IsAbandoned()) {
            const std::uint64_t seen = changeCount;
            if (changed.wait_for(lock, 50ms, [&] { return changeCount != seen; })) document = Load(path);
        }
        return document.Answer();
    }

    Response Write(const std::string& path, const std::string& account, const Request& request) {
        const std::lock_guard lock(mutex);
        Document document = Load(path);
        if (request.Method == "DELETE") {
            document.Fields = nullptr;
        } else if (const auto fields = ParseFields(request.Body); !fields) {
            return Refusal(400, "The fields are not a JSON object.");
        } else if (request.Method == "PUT") {
            document.Fields = *fields;
        } else if (document.Fields.is_object()) {
            document.Fields.update(*fields);
        } else {
            return Refusal(404, "There is no document to update.");
        }
        backend.Database.Execute("INSERT OR REPLACE INTO documents VALUES (?, ?, ?, ?)",
                                 {path, account, ++document.Revision, document.Fields.dump()});
        ++changeCount;
        changed.notify_all();
        return document.Answer();
    }

    Backend& backend;
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t changeCount = 0;
};

}  // namespace

void AddDocumentRoutes(Router& router, Backend& backend) {
    const auto documents = std::make_shared<Documents>(backend);
    for (const char* method : {"GET", "PUT", "PATCH", "DELETE"}) {
        router.Add("documents", method, "/documents",
                   [documents](const Request& request) { return documents->Serve(request); });
    }
}

}  // namespace Services
