// The exception family that the engine, the packages and the game throw and derive from.
#pragma once

#include <exception>
#include <string>

namespace Engine {

class Exception : public std::exception {
public:
    explicit Exception(std::string message = "An error occurred.", std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return message.c_str(); }
    const std::string& Message() const { return message; }
    // Lets a catcher add what the thrower could not know, then rethrow the same error.
    void SetMessage(std::string text) { message = std::move(text); }
    std::exception_ptr InnerException() const { return inner; }

private:
    std::string message;
    std::exception_ptr inner;
};

// Declares an error type that adds nothing to its base but a name and a default message.
#define ENGINE_DECLARE_EXCEPTION(Name, Base, defaultMessage)                                    \
    class Name : public Base {                                                                  \
    public:                                                                                     \
        explicit Name(std::string message = defaultMessage, std::exception_ptr inner = nullptr) \
            : Base(std::move(message), std::move(inner)) {}                                     \
    }

ENGINE_DECLARE_EXCEPTION(ApplicationException, Exception, "Error in the application.");
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception, "The operation is not valid in this state.");
ENGINE_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "The object is disposed.");
ENGINE_DECLARE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.");
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.");
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception, "The operation is not supported.");
// For a value that no rule is written for, such as an unknown cipher version or app status.
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception, "No rule is written for this value.");
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The key was not found.");
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception, "The value is of another type.");
ENGINE_DECLARE_EXCEPTION(FormatException, Exception, "The text is not in the expected format.");
ENGINE_DECLARE_EXCEPTION(OverflowException, Exception, "The value is too large or too small.");
ENGINE_DECLARE_EXCEPTION(InvalidDataException, Exception, "The data is not valid.");
ENGINE_DECLARE_EXCEPTION(JsonException, Exception, "The JSON is not valid.");
ENGINE_DECLARE_EXCEPTION(CryptographicException, Exception, "The cryptographic operation failed.");
ENGINE_DECLARE_EXCEPTION(IOException, Exception, "An input or output operation failed.");
ENGINE_DECLARE_EXCEPTION(FileNotFoundException, IOException, "The file was not found.");

// A write that the disk had no room for.
class DiskFullException : public IOException {
public:
    DiskFullException(std::string file, std::string message, std::exception_ptr inner = nullptr)
        : IOException(std::move(message), std::move(inner)), File(std::move(file)) {}
    const std::string File;
};

// The message ends in " (Parameter 'name')" when a parameter is named.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message = "The argument is not valid.", std::string paramName = {},
                               std::exception_ptr inner = nullptr);
    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, std::string message = "A value is required.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         std::string message = "The value is out of range.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class InvalidEnumArgumentException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// The error's class name without its namespaces, e.g. "TimeoutException".
std::string ErrorTypeName(const std::exception& error);

// The message alone; empty for a null pointer.
std::string ErrorMessage(const std::exception_ptr& error);

// "Type: message", followed by " ---> " and the same for each inner error.
std::string DescribeError(const std::exception& error);
std::string DescribeError(const std::exception_ptr& error);

template <class Error>
bool ErrorIs(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Error&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace Engine
