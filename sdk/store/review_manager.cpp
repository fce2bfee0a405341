#include "sdk/store/review_manager.h"

namespace Sdk {

std::unique_ptr<ReviewManager> ReviewManager::CreateStandIn() {
    return std::make_unique<ReviewStandIn>();
}

Engine::Task<std::optional<ReviewInfo>> ReviewStandIn::RequestReviewFlow() {
    Record("RequestReviewFlow");
    co_return ReviewInfo{std::to_string(Calls().size())};
}

Engine::Task<> ReviewStandIn::LaunchReviewFlow(ReviewInfo info) {
    Record("LaunchReviewFlow", info.Ticket);
    co_return;
}

}  // namespace Sdk
