// The app-settings function, and the object storage that holds the packs it announces.
#include "engine/core/app_settings.h"
#include "engine/core/file_faults.h"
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

// A FileFaultException when the file cannot be read or holds no object.
Json ReadOptionalObject(const fs::path& file) try {
    if (!fs::exists(file)) return Json::object();
    Json object = Engine::ParseJson(Engine::ReadFile(file));
    if (!object.is_object()) throw Engine::JsonException("The JSON is not an object.");
    return object;
} catch (const Engine::JsonException& error) {
    throw Engine::FileFaultException(file, file.string() + ": " + error.Message());
} catch (const Engine::IOException& error) {
    throw Engine::FileFaultException(file, error.Message());
}

// Made anew for each call, so that a pack published meanwhile is announced at once.
Json AppSettings(const Backend& backend, const Json& edits) {
    Json settings;
    settings["AppVersions"][Engine::ProgramVersion()] = {
        {"Resources", ReadOptionalObject(StorageFolder(backend) / "published.json")},
        {"IsReview", false},
        {"AosServerStatus", "Open"},
        {"IosServerStatus", "Open"}};
    settings.merge_patch(edits);
    return settings;
}

// Empty when a game of the services' own version can take its settings from these: each member is of its
// kind and range, and they hold a state for that version.
std::string ServingProblem(const Json& settings) try {
    const std::optional<Engine::AppSettings::AppSetting> read =
        Engine::AppSettings::ReadServableAppSetting(settings);
    const std::string& version = Engine::ProgramVersion();
    if (!read || !read->AppVersions.contains(version) || !read->AppVersions.at(version))
        return "version \"" + version + "\" has no settings";
    return {};
} catch (const Engine::JsonException& error) {
    return error.Message();
}

// Nothing is written unless the settings can still be served with the new edits.
Response ReplaceEdits(const Backend& backend, const Request& request) {
    Json edits;
    try {
        edits = Engine::ParseJson(request.Body);
    } catch (const Engine::JsonNestingException&) {
        throw;
    } catch (const Engine::JsonException& error) {
        return {400, "The edits are not JSON: " + error.Message()};
    }
    if (!edits.is_object()) return {400, "The edits are not a JSON object."};
    if (const std::string problem = ServingProblem(AppSettings(backend, edits)); !problem.empty()) {
        return {400, "The edits were refused, since the settings could not be served with them: " + problem};
    }
    Engine::WriteFileAtomically(EditsFile(backend), Engine::DumpJson(edits, 2));
    return {};
}

}  // namespace

void AddResourceRoutes(Router& router, Backend& backend) {
    router.Add("app-settings", "POST", "/functions/*", [&backend](const Request& request) -> Response {
        if (!request.Wildcard.ends_with("/nimbra_app_settings_v2")) return {404, "No such function."};
        const Json settings = AppSettings(backend, ReadOptionalObject(EditsFile(backend)));
        if (const std::string problem = ServingProblem(settings); !problem.empty())
            throw Engine::FileFaultException(EditsFile(backend),
                                             EditsFile(backend).string() + ": " + problem);
        return Response::OfJson({{"result", settings.dump()}});
    });
    router.Add("storage", "GET", "/storage/*", [&backend](const Request& request) {
        return Response::OfFile(StorageFolder(backend), request.Wildcard);
    });
    router.Add("", "PUT", "/control/app-settings",
               [&backend](const Request& request) { return ReplaceEdits(backend, request); });
}

}  // namespace Services
