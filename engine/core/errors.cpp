/*
 * Errors are turned into text for messages and logs, whether they come as a reference or as an
 * exception_ptr. Pointers go through Inspect, and DescribeError follows the inner errors by
 * calling itself through the pointer overload.
 */
#include "engine/core/errors.h"

#include <boost/core/demangle.hpp>
#include <typeinfo>

namespace Engine {
namespace {

// An exception_ptr can be looked into only by rethrowing it, so the description is made inside the
// catch block. A thrown object outside std::exception has no message to read.
template <class Describe>
std::string Inspect(const std::exception_ptr& error, Describe describe) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return describe(caught);
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

Exception::Exception(std::string message, std::exception_ptr inner) : message(std::move(message)) {
    this->inner = std::move(inner);
}

// The base is built before the member, so the name is still whole when the message is put together
// and is moved from only afterwards.
ArgumentException::ArgumentException(std::string message, std::string paramName, std::exception_ptr inner)
    : Exception(paramName.empty() ? std::move(message) : message + " (Parameter '" + paramName + "')",
                std::move(inner)),
      paramName(std::move(paramName)) {}

std::string ErrorTypeName(const std::exception& error) {
    const std::string name = boost::core::demangle(typeid(error).name());
    // The search goes backwards from the first '<', so that a "::" inside template arguments is
    // not taken for the end of the class's own scope.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string ErrorMessage(const std::exception_ptr& error) {
    return Inspect(error, [](const std::exception& caught) { return std::string(caught.what()); });
}

std::string DescribeError(const std::exception& error) {
    std::string text = ErrorTypeName(error) + ": " + error.what();
    if (const auto* own = dynamic_cast<const Exception*>(&error); own && own->InnerException())
        text += " ---> " + DescribeError(own->InnerException());
    return text;
}

std::string DescribeError(const std::exception_ptr& error) {
    return Inspect(error, [](const std::exception& caught) { return DescribeError(caught); });
}

}  // namespace Engine
