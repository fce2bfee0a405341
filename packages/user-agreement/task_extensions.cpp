/*
 * Puts the exception that ended a forgotten task into words and logs it, since no caller will see
 * it.
 */
#include "packages/user-agreement/task_extensions.h"

#include "packages/user-agreement/user_agreement_klog.h"

namespace Korvin::Policies::UserAgreement::TaskExtensions {

void Detail::WarnOfFailure(const std::exception_ptr& failure) {
    UserAgreementKLog::Warning(Engine::ErrorMessage(failure));
}

}  // namespace Korvin::Policies::UserAgreement::TaskExtensions
