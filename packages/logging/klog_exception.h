// An error of the logger's own, which keeps the calls that led to it. No code of the packages raises it.
#pragma once

#include <vector>

#include "packages/logging/klogger.h"

namespace Korvin {

class KLogException : public Engine::Exception {
public:
    KLogException() : KLogException("The logger failed.") {}
    explicit KLogException(std::string message, std::exception_ptr inner = nullptr);

    // The frames that the trace leaves off its top while LogUtil::IsStackTraceSkipFramesEnabled is on.
    int SkipFrames = 0;

    // One line for each call, innermost first, from where the error was made.
    std::string StackTrace() const;

private:
    std::vector<const void*> frames;
};

}  // namespace Korvin
