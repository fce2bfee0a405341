// The real services on a free loopback port, for one test. Their data lives in the test's own folder, so a
// second object of the same name finds what the first one stored. The packages' addresses lead to the latest.
#pragma once

#include <string>

#include "services/server.h"

namespace Testing {

class LocalServices : public Services::Server {
public:
    explicit LocalServices(const std::string& name = "services", int port = 0);
};

}  // namespace Testing
