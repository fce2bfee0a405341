// How the stand-ins call the local services: JSON in, JSON out.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Sdk {

class ServiceCallException : public Engine::IOException {
public:
    ServiceCallException(std::string message, int status, std::exception_ptr inner = nullptr)
        : IOException(std::move(message), std::move(inner)), Status(status) {}

    // 0 when no answer arrived.
    int Status;
};

// `path` begins with a slash. Anything but a successful answer in JSON is a ServiceCallException; when the
// services could not use a file of their own, it holds the Engine::FileFaultException that names it.
Engine::Task<Engine::Json> GetFromServices(std::string path);
Engine::Task<Engine::Json> PostToServices(std::string path, Engine::Json body);

}  // namespace Sdk
