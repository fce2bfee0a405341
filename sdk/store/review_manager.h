// The store's in-app review. The stand-in has no store to rate the game in, and only records the calls.
#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "sdk/analytics/call_record.h"
#include "sdk/replaceable.h"

namespace Sdk {

// Good for one launch.
struct ReviewInfo {
    std::string Ticket;
};

class ReviewManager : public Replaceable<ReviewManager> {
public:
    static std::unique_ptr<ReviewManager> CreateStandIn();

    // Nothing when the store refuses.
    virtual Engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    // Ends when the player is back in the game. Whether a review was left is not told.
    virtual Engine::Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};

class ReviewStandIn final : public ReviewManager, public CallRecord {
public:
    Engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() override;
    Engine::Task<> LaunchReviewFlow(ReviewInfo info) override;
};

}  // namespace Sdk
