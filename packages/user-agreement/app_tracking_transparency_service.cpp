/*
 * Asks for the platform's tracking permission when it is required, and tells listeners when the
 * authorisation has changed. Initialize records the starting value, against which
 * OnTrackingAuthorizationChanged later compares. That value and the request guard belong to the
 * process, not to one service object.
 */
#include "packages/user-agreement/app_tracking_transparency_service.h"

#include "engine/core/async_semaphore.h"
#include "engine/core/format.h"
#include "packages/user-agreement/user_agreement_klog.h"
#include "sdk/consent/tracking_permission.h"

namespace Korvin::Policies::UserAgreement {

using Sdk::TrackingPermission;

namespace {

Engine::AsyncSemaphore requesting;
bool lastSeenAuthorization = false;

}  // namespace

void AppTrackingTransparencyService::Initialize() {
    // Without this starting value, a permission granted in an earlier run would be reported as a
    // change at the first check.
    lastSeenAuthorization = GetIsTrackingAuthorized();
    UserAgreementKLog::Verbose(Engine::Format("_isAttSupported = {0}, _prevIsTrackingAuthorized = {1}",
                                              GetIsAttSupported(), lastSeenAuthorization));
}

bool AppTrackingTransparencyService::GetIsAttSupported() {
    return TrackingPermission::Instance().IsSupported();
}

bool AppTrackingTransparencyService::GetIsTrackingAuthorized() {
    return TrackingPermission::Instance().IsAuthorized();
}

bool AppTrackingTransparencyService::IsAttRequired() const {
    return GetIsAttSupported() && TrackingPermission::Instance().IsRequestRequired();
}

Engine::Task<bool> AppTrackingTransparencyService::RequestAttIfRequiredAsync() {
    // A call made while another request is open returns at once and does not wait for that
    // request's answer.
    Engine::SemaphoreScope request = requesting.TryAcquire();
    if (!request) {
        UserAgreementKLog::Debug("Already requesting ATT.");
        co_return true;
    }
    std::exception_ptr failure;
    try {
        if (IsAttRequired()) co_await TrackingPermission::Instance().RequestAsync();
    } catch (...) {
        // The failure is held back so that the guard is released and the authorisation checked on
        // both paths; it is rethrown afterwards.
        failure = std::current_exception();
    }
    // Released before listeners run, so a listener may start a request of its own.
    request.Reset();
    OnTrackingAuthorizationChanged();
    if (failure) std::rethrow_exception(failure);
    co_return true;
}

void AppTrackingTransparencyService::OnTrackingAuthorizationChanged() {
    const bool authorized = IsTrackingAuthorized();
    if (authorized == lastSeenAuthorization) return UserAgreementKLog::Verbose("Nothing changed.");
    // Stored before the event is raised, so a listener that triggers another check finds nothing
    // changed.
    lastSeenAuthorization = authorized;
    TrackingAuthorizationChanged.Raise(authorized);
}

}  // namespace Korvin::Policies::UserAgreement
