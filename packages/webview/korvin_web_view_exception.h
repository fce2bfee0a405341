// A web view operation that could not be carried out.
#pragma once

#include "engine/core/errors.h"

namespace Korvin::WebView {

class KorvinWebViewException : public Engine::Exception {
public:
    KorvinWebViewException() = default;
    KorvinWebViewException(std::string message, std::string methodName)
        : Exception(std::move(message)), MethodName(std::move(methodName)) {}

    std::string ToString() const { return MethodName + " Got Error. Error message : " + Message(); }

    std::string MethodName;
};

}  // namespace Korvin::WebView
