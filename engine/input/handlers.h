// Finding and calling the components that implement one of the pointer's interfaces.
#pragma once

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Engine {

template <class Handler>
Handler* AsLiveHandler(Component* component) {
    return component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The node itself or its nearest parent with a live handler; null when there is none.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && std::ranges::none_of(node->Components(), AsLiveHandler<Handler>)) node = node->Parent();
    return node;
}

// An error in one handler is logged, so that it cannot leave a touch half finished.
template <class Handler, class... Args>
void TellHandlers(Node* node, void (Handler::*message)(Args&...), Args&... args) {
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        try {
            if (Handler* handler = AsLiveHandler<Handler>(node->Components()[i]))
                (handler->*message)(args...);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Engine
