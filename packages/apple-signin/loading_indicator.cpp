#include "packages/apple-signin/loading_indicator.h"

#include "engine/core/time.h"

namespace Korvin::AppleSignIn {

void NormalLoadingIndicator::Update() {
    spinner.SetLocalRotation(spinner.LocalRotation() - rotateSpeed * Engine::Time::UnscaledDeltaTime());
}

}  // namespace Korvin::AppleSignIn
