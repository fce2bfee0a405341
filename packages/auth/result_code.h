// The outcome of an account operation: the auth server's codes, and the agent's own.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvin::Auth {

enum class EResultCode : std::int32_t {
    // No usable answer, or an operation that did not complete.
    Fatal = -1,
    Success = 0,
    MissingArgument = 1,
    DatabaseEconnrefused = 2,
    HttpException = 3,
    InvalidToken = 100,
    InvalidPlatformCredentials = 101,
    NotFoundAccount = 200,
    DuplicateAccount = 201,
    NotFoundGame = 300,
    DuplicateGame = 301,
    NotFoundPlatform = 400,
    // The platform's user is linked to another account.
    DuplicatePlatform = 401,
    LastPlatform = 402,
    AlreadyInAnotherProgress = 1001,
    NoLoginHistory = 1002,
};
BOOST_DESCRIBE_ENUM(EResultCode, Fatal, Success, MissingArgument, DatabaseEconnrefused, HttpException,
                    InvalidToken, InvalidPlatformCredentials, NotFoundAccount, DuplicateAccount, NotFoundGame,
                    DuplicateGame, NotFoundPlatform, DuplicatePlatform, LastPlatform,
                    AlreadyInAnotherProgress, NoLoginHistory)

}  // namespace Korvin::Auth
