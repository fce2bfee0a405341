#include "packages/nimbra-core/server/service_variables.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <locale>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/frame_loop.h"
#include "packages/nimbra-core/server/git.h"

namespace Nimbra::V2::Core {
using namespace Engine;

namespace {

std::string MachineName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), HOST_NAME_MAX);
    return name.data();
}

std::string FindPersonalNamespace() {
    const char* job = std::getenv("CI_JOB_ID");
    if (job && !IsBlank(job)) return Format("CIJOB-{0}-{1}", job, getpid());
    if (const char* service = std::getenv("K_SERVICE"); service && *service) return service;
    try {
        return Git::GetUser();
    } catch (const std::exception&) {
        return MachineName();
    }
}

std::string VersionInPath(std::string_view sourcePath) {
    constexpr std::string_view PackageFolder = "packagecache/nimbra-core@";
    const std::string path = ToLower(ReplaceAll(sourcePath, "\\", "/"));
    const std::size_t folder = path.find(PackageFolder);
    if (folder == std::string::npos) return "0.0.0";
    return Split(path.substr(folder + PackageFolder.size()), '/').front();
}

}  // namespace

bool ServiceVariables::RunOnGcp() {
    const char* const service = std::getenv("K_SERVICE");
    return service && *service;
}

const std::string& ServiceVariables::NimbraVersion() {
    static const std::string version = VersionInPath(__FILE__);
    return version;
}

// Worked out once in a run of the application, since it may ask git.
const std::string& ServiceVariables::PersonalNamespace() {
    static std::optional<std::string> name;
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] { name.reset(); });
    if (!name) name = FindPersonalNamespace();
    return *name;
}

bool ServiceVariables::IsAllowedServicePathCharacter(char32_t character) {
    static const std::locale unicode("C.UTF-8");
    return character == '_' || character == '-' || std::isalnum(static_cast<wchar_t>(character), unicode);
}

bool ServiceVariables::IsAllowedServicePathToken(std::string_view token) {
    return !token.empty() && std::ranges::all_of(DecodeUtf8(token), IsAllowedServicePathCharacter);
}

std::vector<std::string> ServiceVariables::MakeServicePath(const std::string& productName) {
    if (RunOnGcp()) return {};
    if (!IsAllowedServicePathToken(productName))
        throw ArgumentException("the string '" + productName + "' contains an illegal character.");
    return {productName, PersonalNamespace()};
}

}  // namespace Nimbra::V2::Core
