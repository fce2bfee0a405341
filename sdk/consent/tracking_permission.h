// The platform's permission to track the player. The stand-in answers as Android does: there is no such
// permission, so tracking counts as authorised and there is never anything to ask.
#pragma once

#include "engine/core/task.h"
#include "sdk/replaceable.h"

namespace Sdk {

class TrackingPermission : public Replaceable<TrackingPermission> {
public:
    static std::unique_ptr<TrackingPermission> CreateStandIn();

    virtual bool IsSupported() const = 0;
    virtual bool IsAuthorized() const = 0;
    virtual bool IsRequestRequired() const = 0;
    // Ends when the player has answered.
    virtual Engine::Task<> RequestAsync() = 0;
};

}  // namespace Sdk
