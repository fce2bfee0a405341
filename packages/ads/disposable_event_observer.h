// Handlers that live as long as one show. Each has a group, which is the show, and the name of the report
// that it answers. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "sdk/ads/mediation_sdk.h"

namespace Korvin::Ads {

using MaxSdkEventParams = Sdk::AdReport;

struct DisposableEventHandler {
    using Code = std::function<void(const DisposableEventHandler&, const MaxSdkEventParams&)>;

    // Unsubscribes, the first time only.
    void Dispose();

    std::string GroupId;
    std::string Name;
    Code Handler;
    std::function<void()> Unsubscribe;
    bool IsDisposed = false;
};

class DisposableEventObserver : public Engine::Object {
public:
    // Replaces the group's handler of that name.
    void Subscribe(const std::string& groupId, const std::string& name, DisposableEventHandler::Code handler);

    // The handlers are picked now and run from the action queue, unless the observer is gone by then.
    void Notify(const std::string& name, const MaxSdkEventParams& args);
    void Notify(const std::string& groupId, const std::string& name, const MaxSdkEventParams& args);

    void Unsubscribe(const std::string& groupId, const std::string& name);
    void Unsubscribe(const std::string& groupId);

private:
    struct Group {
        std::string Id;
        std::map<std::string, DisposableEventHandler> Handlers;
    };

    std::vector<Group>::iterator Find(const std::string& groupId);

    std::vector<Group> eventHandlerGroups;
};

}  // namespace Korvin::Ads
