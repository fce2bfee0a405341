// The outcomes of a whole load, and of one hook within it.
#pragma once

#include <string>

namespace Korvin::Table::Data {

struct LoadResult {
    bool Success = false;
    std::string WarningMessage;
    std::string ErrorMessage;

    bool HasWarning() const { return !WarningMessage.empty(); }
    explicit operator bool() const { return Success; }
};

struct DataLoadResult {
    std::string Message;

    bool IsSuccess() const { return Message.empty(); }
    static DataLoadResult Success() { return {}; }
    static DataLoadResult Fail(std::string message) { return {std::move(message)}; }
};

}  // namespace Korvin::Table::Data
