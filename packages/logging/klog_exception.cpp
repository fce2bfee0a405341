#include "packages/logging/klog_exception.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/stacktrace.hpp>

namespace Korvin {

KLogException::KLogException(std::string message, std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)) {
    // Leaves out this constructor.
    for (const boost::stacktrace::frame& frame : boost::stacktrace::stacktrace(1, SIZE_MAX))
        frames.push_back(frame.address());
}

std::string KLogException::StackTrace() const {
    const bool isSkipping = LogUtil::IsStackTraceSkipFramesEnabled;
    const std::size_t skipped =
        isSkipping ? std::min<std::size_t>(std::max(SkipFrames, 0), frames.size()) : 0;
    std::string trace;
    for (auto address = frames.begin() + static_cast<std::ptrdiff_t>(skipped); address != frames.end();
         ++address) {
        const boost::stacktrace::frame frame(*address);
        trace += frame.name();
        if (isSkipping) trace += fmt::format(" at {}:{}", frame.source_file(), frame.source_line());
        trace += '\n';
    }
    return trace;
}

}  // namespace Korvin
