// Asks the caller once before a run downloads anything, and watches how long the answer takes.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "packages/nimbra-client/resource/download_context.h"

namespace Nimbra::V2::Client::Resource {

class DownloadConfirmHandler {
public:
    struct ConfirmContext {
        // Those that are not on the device yet.
        std::vector<LoadTarget> DownloadTargets;
        Resource::DownloadContext DownloadContext;
    };

    struct TimeoutContext {
        DownloadConfirmHandler::ConfirmContext ConfirmContext;
        // Cancelled when the confirmation ends, whichever way.
        Engine::CancellationToken ConfirmToken;
    };

    // What happens when the answer is late. If it ends first, its outcome stands for the answer: the run
    // fails with its error, or else goes ahead.
    class ITimeoutThen {
    public:
        virtual ~ITimeoutThen() = default;
        virtual Engine::Task<> Do(TimeoutContext context) = 0;
    };

    class PrintWarningLog final : public ITimeoutThen {
    public:
        Engine::TimeSpan Interval = Engine::TimeSpan::FromSeconds(10);
        Engine::Task<> Do(TimeoutContext context) override;
    };

    class ThrowTimeoutException final : public ITimeoutThen {
    public:
        Engine::Task<> Do(TimeoutContext context) override;
    };

    struct ConfirmTimeoutPolicy {
        ConfirmTimeoutPolicy();

        // In real time.
        Engine::TimeSpan Threshold;
        std::shared_ptr<ITimeoutThen> Then;
    };

    // True allows the downloads.
    using ConfirmDelegate = std::function<Engine::Task<bool>(ConfirmContext)>;

    ConfirmDelegate Delegate;
    std::optional<ConfirmTimeoutPolicy> TimeoutPolicy = ConfirmTimeoutPolicy();

    void Validate() const;
    // A refusal is an OperationCanceledException. When the run ends first, the question stays open.
    Engine::Task<> Confirm(ConfirmContext context, Engine::CancellationToken token) const;
};

}  // namespace Nimbra::V2::Client::Resource
