#include "sdk/consent/tracking_permission.h"

namespace Sdk {
namespace {

class AndroidTrackingPermission final : public TrackingPermission {
public:
    bool IsSupported() const override { return false; }
    bool IsAuthorized() const override { return true; }
    bool IsRequestRequired() const override { return false; }
    Engine::Task<> RequestAsync() override { co_return; }
};

}  // namespace

std::unique_ptr<TrackingPermission> TrackingPermission::CreateStandIn() {
    return std::make_unique<AndroidTrackingPermission>();
}

}  // namespace Sdk
