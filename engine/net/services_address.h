// Where the local services are. Every address in a setting may begin with "{services}", which stands for
// that.
#pragma once

#include <string>
#include <string_view>

namespace Engine::ServicesAddress {

// Such as "http://127.0.0.1:11180". Set it before anything reads a setting.
void Set(std::string_view url);
// "{services}/ping" becomes a full address; any other text stays as it is.
std::string Expand(std::string_view address);

}  // namespace Engine::ServicesAddress
