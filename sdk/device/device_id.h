// The device's unique identifier. On the desktop a data folder is a device: its id is random, made on first
// use and kept in the keystore's folder, since it is all a guest needs to sign in.
#pragma once

#include <string>

namespace Sdk {

std::string DeviceUniqueIdentifier();

}  // namespace Sdk
