// The app-settings function, and the object storage that holds the packs it announces.
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/program.h"
#include "services/routes/routes.h"

namespace Services {
namespace {

namespace fs = std::filesystem;

fs::path StorageFolder(const Backend& backend) {
    return backend.ShareDirectory / "storage";
}

fs::path EditsFile(const Backend& backend) {
    return backend.DataDirectory / "app-settings.json";
}

Json ReadOptionalObject(const fs::path& file) try {
    return fs::exists(file) ? Engine::ParseJson(Engine::ReadFile(file)) : Json::object();
} catch (const Engine::JsonException& error) {
    throw Engine::InvalidDataException(file.string() + ": " + error.Message());
}

// Made anew for each call, so that a pack published meanwhile is announced at once.
Json AppSettings(const Backend& backend) {
    Json settings;
    settings["AppVersions"][Engine::ProgramVersion()] = {
        {"Resources", ReadOptionalObject(StorageFolder(backend) / "published.json")},
        {"IsReview", false},
        {"AosServerStatus", "Open"},
        {"IosServerStatus", "Open"}};
    settings.merge_patch(ReadOptionalObject(EditsFile(backend)));
    return settings;
}

}  // namespace

void AddResourceRoutes(Router& router, Backend& backend) {
    router.Add("app-settings", "POST", "/functions/*", [&backend](const Request& request) -> Response {
        if (!request.Wildcard.ends_with("/nimbra_app_settings_v2")) return {404, "No such function."};
        return Response::OfJson({{"result", AppSettings(backend).dump()}});
    });
    router.Add("storage", "GET", "/storage/*", [&backend](const Request& request) {
        return Response::OfFile(StorageFolder(backend), request.Wildcard);
    });
    router.Add("", "PUT", "/control/app-settings", [&backend](const Request& request) -> Response {
        const Json edits = Json::parse(request.Body, nullptr, false);
        if (!edits.is_object()) return {400, "The edits are not a JSON object."};
        Engine::WriteFileAtomically(EditsFile(backend), edits.dump(2));
        return {};
    });
}

}  // namespace Services
