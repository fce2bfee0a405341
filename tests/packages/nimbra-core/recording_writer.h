#pragma once

#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Core {

struct RecordingWriter final : ILogWriter, ILogFormatter {
    std::vector<LogEvent> Events;
    int Disposals = 0;

    // A writer that the root logger writes to while the test holds it.
    static std::shared_ptr<RecordingWriter> InstallAsRoot();

    std::string ToString(const LogEvent& event) const override { return event.message; }
    const ILogFormatter& Formatter() const override { return *this; }
    void Write(const std::string&, const LogEvent& source) override { Events.push_back(source); }
    Engine::Task<> DisposeAsync() override {
        ++Disposals;
        co_return;
    }
};

}  // namespace Nimbra::V2::Core
