#include "engine/net/http_log.h"

#include <gtest/gtest.h>

namespace Engine::HttpLog {
namespace {

TEST(HttpLog, NamesAStatusAsTheStandardEnumerationDoes) {
    const std::pair<int, const char*> cases[] = {
        {200, "OK"},
        {404, "NotFound"},
        {302, "Found"},
        {226, "IMUsed"},
        {511, "NetworkAuthenticationRequired"},
        // Where the enumeration's name is not the reason phrase without its spaces.
        {203, "NonAuthoritativeInformation"},
        {207, "MultiStatus"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {416, "RequestedRangeNotSatisfiable"},
        {505, "HttpVersionNotSupported"},
        {103, "EarlyHints"},
        {306, "Unused"},
        // Outside the enumeration, though some servers send them.
        {0, "Unknown"},
        {418, "Unknown"},
        {425, "Unknown"},
        {444, "Unknown"},
        {499, "Unknown"},
        {599, "Unknown"},
        {-200, "Unknown"},
    };
    for (const auto& [status, name] : cases) EXPECT_EQ(StatusName(status), name) << status;
    EXPECT_EQ(ReasonPhrase(404), "Not Found");
}

}  // namespace
}  // namespace Engine::HttpLog
