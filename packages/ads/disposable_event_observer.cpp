/*
 * Keeps handlers by group and event name, and delivers events through the foreground queue of
 * ActionManager, not inside Notify. Groups sit in a vector in the order they were added, and a
 * group lasts as long as it has handlers. Each record carries an Unsubscribe that leads back here
 * through a handle, so it does nothing once the observer is gone.
 */
#include "packages/ads/disposable_event_observer.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/ads/action_manager.h"
#include "packages/ads/korvin_ads_klog.h"

namespace Korvin::Ads {

using namespace Engine;

void DisposableEventHandler::Dispose() {
    // The flag is set before Unsubscribe runs, so a second or nested call returns at once.
    if (std::exchange(IsDisposed, true)) return;
    if (Unsubscribe) Unsubscribe();
    KorvinAdsKLog::Debug(Format("Unsubscribed, Name: {0}, GroupId: {1}", Name, GroupId));
}

auto DisposableEventObserver::Find(const std::string& groupId) -> std::vector<Group>::iterator {
    return std::ranges::find(eventHandlerGroups, groupId, &Group::Id);
}

void DisposableEventObserver::Subscribe(const std::string& groupId, const std::string& name,
                                        DisposableEventHandler::Code handler) {
    auto group = Find(groupId);
    // insert may move the vector's storage, so the iterator is taken anew from its result.
    if (group == eventHandlerGroups.end()) group = eventHandlerGroups.insert(group, {groupId, {}});
    // Subscribing the same group and name again replaces the earlier record, without running its
    // Dispose.
    group->Handlers[name] = {groupId, name, std::move(handler), [observer = Handle(this), groupId, name] {
                                 if (observer) observer->Unsubscribe(groupId, name);
                             }};
}

void DisposableEventObserver::Notify(const std::string& name, const MaxSdkEventParams& args) {
    // This only queues, so no handler can change the groups during the loop. A name found in two
    // groups makes two entries, which run in different frames.
    for (const Group& group : eventHandlerGroups) Notify(group.Id, name, args);
}

void DisposableEventObserver::Notify(const std::string& groupId, const std::string& name,
                                     const MaxSdkEventParams& args) {
    const auto group = Find(groupId);
    if (group == eventHandlerGroups.end() || !group->Handlers.contains(name)) return;
    // The record is copied now, so replacing or removing it later does not change this entry.
    ActionManager::Instance().Enqueue(
        [observer = Handle(this), record = group->Handlers.at(name), args] {
            if (observer && record.Handler) record.Handler(record, args);
        },
        true);
}

void DisposableEventObserver::Unsubscribe(const std::string& groupId, const std::string& name) {
    const auto group = Find(groupId);
    if (group == eventHandlerGroups.end())
        return KorvinAdsKLog::Verbose(Format("not found event groupId: {0}", groupId));
    if (group->Handlers.erase(name) == 0) {
        return KorvinAdsKLog::Verbose(Format("not found event groupId: {0}, name: {1}", groupId, name));
    }
    KorvinAdsKLog::Debug(Format("Unsubscribed event groupId: ${0}, name: {1}", groupId, name));
    // An emptied group is dropped, so subscribing to it again puts it at the end of the order.
    if (group->Handlers.empty()) eventHandlerGroups.erase(group);
}

void DisposableEventObserver::Unsubscribe(const std::string& groupId) {
    const auto group = Find(groupId);
    if (group == eventHandlerGroups.end())
        return KorvinAdsKLog::Verbose(Format("not found events groupId: {0}", groupId));
    // The names are gathered only if they will be logged, and before the erase that destroys them.
    if (KorvinAdsKLog::IsEnableFlags(LogLevel::Verbose)) {
        std::vector<std::string> names;
        for (const auto& [name, record] : group->Handlers) names.push_back(name);
        KorvinAdsKLog::Verbose(
            Format("Unsubscribed events groupId: {0}, eventNames: {1}", groupId, Join(names, ",")));
    }
    eventHandlerGroups.erase(group);
    KorvinAdsKLog::Debug(Format("Unsubscribed events groupId: {0}", groupId));
}

}  // namespace Korvin::Ads
