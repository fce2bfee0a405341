// The second-device guard. A small document below the account's names the device that opened the account
// last; a device that sees another name appear there stops saving and leaves.
#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "engine/core/task.h"

namespace Korvin::FirestoreDB {

struct Session {
    std::string DeviceGuid;
};
BOOST_DESCRIBE_STRUCT(Session, (), (DeviceGuid))

namespace FirestoreListener {

// Claims the signed-in account for this device. The process has one guard: this replaces any earlier one.
Engine::Task<> CheckDuplicateLoginAsync(std::function<void()> onExit);

}  // namespace FirestoreListener
}  // namespace Korvin::FirestoreDB
