// The database's error codes, for callers that report them. No operation of this package returns one.
#pragma once

namespace Korvin::FirestoreDB {

enum class FirestoreErrorCode {
    NONE,
    SUCCESS,
    ABORTED,
    ALREADY_EXISTS,
    DEADLINE_EXCEEDED,
    FAILED_PRECONMDITION,
    INTERNAL,
    INVALID_ARGUMENT,
    NOT_FOUND,
    PERMISSION_DENIED,
    RESOURCE_EXHAUSTED,
    UNAUTHENTICATED,
    UNAVAILABLE,
};

}  // namespace Korvin::FirestoreDB
