// How backend operations report their outcome. The numbers travel on the wire.
#pragma once

#include <boost/describe.hpp>

#include "engine/core/errors.h"

namespace Nimbra::V2::Core {

enum class NimbraErrorCode {
    Success = 0,
    NotConnected = 1,
    AlreadyConnected = 2,
    FailedConnect = 3,
    LoginFailed = 4,
    FailedAuthenticateUserLogin = 8,
    FailedLinkPlatform = 9,
    FailedUnLinkPlatform = 10,
    ServerSystemError = 11,
    MaintenanceError = 12,
    FailedGetOrFetchLinkedPlatformList = 13,
    DuplicateLogin = 14,
    FailedTransferPlatform = 15,
    RequestFailedByNetworkIssue = 16,
    OperationAborted = 17,
    ResponseTimeout = 18,
    FailedAuthenticatePlatform = 19,
    UnexpectedExceptionFromServerSideGameLayer = 20,
    NeedAuthentication = 21,
    FailedAuthTokenReissue = 22,
    InvalidAppVersionFormat = 23,
    SchemaMismatchWarning = 24,
    InternalAuthServerError = 25,
    EndOfCoreError = 30,
    DuplicatePlatform = 401,
    EndOfAuthServerError = 500,
    EndOfNimbraError = 1000,
};
BOOST_DESCRIBE_ENUM(NimbraErrorCode, Success, NotConnected, AlreadyConnected, FailedConnect, LoginFailed,
                    FailedAuthenticateUserLogin, FailedLinkPlatform, FailedUnLinkPlatform, ServerSystemError,
                    MaintenanceError, FailedGetOrFetchLinkedPlatformList, DuplicateLogin,
                    FailedTransferPlatform, RequestFailedByNetworkIssue, OperationAborted, ResponseTimeout,
                    FailedAuthenticatePlatform, UnexpectedExceptionFromServerSideGameLayer,
                    NeedAuthentication, FailedAuthTokenReissue, InvalidAppVersionFormat,
                    SchemaMismatchWarning, InternalAuthServerError, EndOfCoreError, DuplicatePlatform,
                    EndOfAuthServerError, EndOfNimbraError)

// The base of every RPC response.
struct BaseResponse {
    NimbraErrorCode errorCode = NimbraErrorCode::Success;
};
BOOST_DESCRIBE_STRUCT(BaseResponse, (), (errorCode))

using Engine::Exception;
ENGINE_DECLARE_EXCEPTION(DuplicatePlatformException, Exception, "The platform belongs to another account.");
ENGINE_DECLARE_EXCEPTION(LinkPlatformFailException, Exception, "The platform could not be linked.");

}  // namespace Nimbra::V2::Core

namespace Nimbra::V2::Shared::Common {

enum class EResultCode {
    FATAL = -1,
    SUCCESS = 0,
    MISSING_ARGUMENT = 1,
    DATABASE_ECONNREFUSED = 2,
    HTTP_EXCEPTION = 3,
    INVALID_TOKEN = 100,
    INVALID_PLATFORM_CREDENTIALS = 101,
    NOT_FOUND_ACCOUNT = 200,
    DUPLICATE_ACCOUNT = 201,
    NOT_FOUND_GAME = 300,
    DUPLICATE_GAME = 301,
    NOT_FOUND_PLATFORM = 400,
    DUPLICATE_PLATFORM = 401,
    LAST_PLATFORM = 402,
};

}  // namespace Nimbra::V2::Shared::Common
