// The backend's settings document: what each released version of the app should use and show.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/json.h"

namespace Nimbra::V2::Core {

// The published pack of one category.
struct ResourceVersionState {
    std::int64_t Version = 0;
    // Of the pack file: its length, and its SHA-256 in Base64.
    std::int64_t Size = 0;
    std::string Hash;
    // Never read from the document or written to it.
    std::string PublisherToolHash;

    bool operator==(const ResourceVersionState&) const = default;
    auto operator<=>(const ResourceVersionState& other) const {
        return std::tie(Version, Size, PublisherToolHash, Hash) <=>
               std::tie(other.Version, other.Size, other.PublisherToolHash, other.Hash);
    }
};
BOOST_DESCRIBE_STRUCT(ResourceVersionState, (), (Version, Size, Hash))

// A UTC time that the document gives as {"_seconds": ..., "_nanoseconds": ...}. Milliseconds are kept.
struct SettingDate : Engine::DateTime {
    SettingDate(DateTime time = UnixEpoch()) : DateTime(time) {}

    Engine::Json WriteJson() const { return Engine::ToJson<DateTime>(*this); }
    void ReadJson(const Engine::JsonPlace& place);
};

struct MaintenanceNotice {
    SettingDate StartDate;
    SettingDate EndDate;
    SettingDate UpdateAt;
    std::string DefaultLanguage;
    // By language code.
    std::map<std::string, std::string> Messages;

    bool operator==(const MaintenanceNotice&) const = default;
};
BOOST_DESCRIBE_STRUCT(MaintenanceNotice, (), (StartDate, EndDate, UpdateAt, DefaultLanguage, Messages))

enum class ServerOpenType { Open = 1, Close = 2, InternalOpen = 3, PreClose = 4 };
BOOST_DESCRIBE_ENUM(ServerOpenType, Open, Close, InternalOpen, PreClose)

// By category. A null entry of the document reads as empty, and counts as absent.
using ResourceVersions = std::map<std::string, std::optional<ResourceVersionState>>;

struct AppVersionState {
    std::string Address;
    ResourceVersions Resources;
    // A build that is with a store for review.
    bool IsReview = false;
    ServerOpenType AosServerStatus = ServerOpenType::Close;
    ServerOpenType IosServerStatus = ServerOpenType::Close;
    std::optional<Core::MaintenanceNotice> MaintenanceNotice;
    std::string AdditionalPayload;
    // The server's own; a client leaves it empty.
    std::optional<Engine::DateTime> DisabledTime;

    bool operator==(const AppVersionState&) const = default;
};
BOOST_DESCRIBE_STRUCT(AppVersionState, (),
                      (Address, Resources, IsReview, AosServerStatus, IosServerStatus, MaintenanceNotice,
                       AdditionalPayload))

struct AppSetting {
    // By version text. A null entry counts as absent.
    std::map<std::string, std::optional<AppVersionState>> AppVersions;

    bool operator==(const AppSetting&) const = default;
};
BOOST_DESCRIBE_STRUCT(AppSetting, (), (AppVersions))

namespace AppSettingExtensions {

// On the platform of this build.
ServerOpenType GetServerOpenType(const AppVersionState& state);
// Both throw NotImplementedException for a value without a name.
bool CanTryLogin(ServerOpenType type);
bool IsPublicOpenType(ServerOpenType type);
std::optional<ResourceVersionState> GetResourceVersion(const std::optional<AppVersionState>& state,
                                                       const std::string& category);

}  // namespace AppSettingExtensions
}  // namespace Nimbra::V2::Core
