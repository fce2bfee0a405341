// The cloud's analytics SDK. Its stand-in is always available, and only records the calls.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/task.h"
#include "sdk/analytics/call_record.h"
#include "sdk/replaceable.h"

namespace Sdk {

enum class AnalyticsAvailability { Available, Unavailable };
// Lists the enumerators for reflection, so a new one must be added here as well as above.
BOOST_DESCRIBE_ENUM(AnalyticsAvailability, Available, Unavailable)

struct AnalyticsParameter {
    std::string Name;
    // An int becomes std::int64_t here, because turning it into a double would be a narrowing
    // conversion, which the variant does not consider.
    std::variant<std::string, std::int64_t, double> Value;
};

class AnalyticsSdk : public Replaceable<AnalyticsSdk> {
public:
    static std::unique_ptr<AnalyticsSdk> CreateStandIn();

    // May throw.
    virtual Engine::Task<AnalyticsAvailability> CheckAndFixDependenciesAsync() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Calls() gives back what was recorded. The availability check leaves no record, so it does not
// show up among the calls.
class AnalyticsStandIn : public AnalyticsSdk, public CallRecord {
public:
    Engine::Task<AnalyticsAvailability> CheckAndFixDependenciesAsync() override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    // Recorded as a bare string, unlike the two calls around it, whose arguments are objects with
    // named members.
    void SetUserId(const std::string& userId) override { Record("SetUserId", userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace Sdk
