// The logging endpoint for analytics events. It keeps the latest ones, for a maintainer to read.
#include "engine/core/json.h"
#include "services/routes/routes.h"
#include "services/secrets.h"

namespace Services {
namespace {

constexpr std::int64_t MaxEvents = 5000;
constexpr std::size_t MaxEventBytes = 64 * 1024;

Response Keep(Backend& backend, const Request& request) {
    if (request.Body.size() > MaxEventBytes) return {413, "The event is too large."};
    Json event = JsonObjectOf(TextMember(request.JsonBody(), "data"));
    if (event.empty()) return {400, "\"data\" must hold the event as JSON text."};
    // The list answers it one level down.
    CheckKeptNesting(event, "The event is");
    // The device id is a guest's only credential.
    event["uuid"] = Sha256Hex(TextMember(event, "uuid"));

    Engine::Database::Transaction transaction(backend.Database);
    backend.Database.Execute("INSERT INTO events (payload) VALUES (?)", {Engine::DumpJson(event)});
    backend.Database.Execute("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {MaxEvents});
    transaction.Commit();
    return {};
}

Response List(Backend& backend) {
    Json events = Json::array();
    for (const auto& row : backend.Database.Query("SELECT payload FROM events ORDER BY id")) {
        events.push_back(Engine::ParseJson(row.Text(0)));
    }
    return Response::OfJson(events);
}

}  // namespace

void AddEventRoutes(Router& router, Backend& backend) {
    backend.Database.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, payload TEXT NOT NULL)");
    router.Add("logging", "POST", "/", [&backend](const Request& request) { return Keep(backend, request); });
    router.Add("", "GET", "/events", [&backend](const Request&) { return List(backend); });
}

}  // namespace Services
