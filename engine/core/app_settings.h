// The backend's settings document: what each released version of the app should use and show. The client
// that takes its settings from it and the services that serve it read it with the one reader here, so that
// the services never hand out a document that the client cannot use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/json.h"

namespace Engine::AppSettings {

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
struct SettingDate : DateTime {
    SettingDate(DateTime time = UnixEpoch()) : DateTime(time) {}

    Json WriteJson() const { return ToJson<DateTime>(*this); }
    void ReadJson(const JsonPlace& place);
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
    std::optional<AppSettings::MaintenanceNotice> MaintenanceNotice;
    std::string AdditionalPayload;
    // The server's own; a client leaves it empty.
    std::optional<DateTime> DisabledTime;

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

// Nothing for a null document. Anything of another shape is a JsonException that names its place.
std::optional<AppSetting> ReadAppSetting(const Json& document);

// As ReadAppSetting, for a document to be handed out, which takes more than that it can be read: the reader
// takes a number for a hash and a name that leaves the cache folder, and the game then fails far from the
// cause. Each member the game reads must also be of its own kind and range, and a category's name a plain
// file name.
std::optional<AppSetting> ReadServableAppSetting(const Json& document);

}  // namespace Engine::AppSettings
