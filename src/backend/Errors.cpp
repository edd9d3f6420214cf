/*
 * Turns an error code into the number, name and message that a refused request carries. MakeError
 * fills the record and takes its name from ErrorName, so number and name come from the same code.
 * Neither function keeps any state.
 */
#include "backend/Errors.h"

namespace backend {

// Returns string literals, so the pointer stays valid for the whole run and must not be freed.
const char* ErrorName(ErrorCode code) {
    // There is no default label, which lets a compiler with switch warnings on point out an
    // enumerator that has no case. A new code needs its case here as well as its number in the
    // enum.
    switch (code) {
        case ErrorCode::InternalError:
            return "InternalError";
        case ErrorCode::AccountNotFound:
            return "AccountNotFound";
        case ErrorCode::InvalidParams:
            return "InvalidParams";
        case ErrorCode::NotAuthenticated:
            return "NotAuthenticated";
        case ErrorCode::AccountAlreadyHasEmail:
            return "AccountAlreadyHasEmail";
        case ErrorCode::EmailAddressNotAvailable:
            return "EmailAddressNotAvailable";
        case ErrorCode::UsernameNotAvailable:
            return "UsernameNotAvailable";
        case ErrorCode::InvalidEmailAddress:
            return "InvalidEmailAddress";
        case ErrorCode::InvalidPassword:
            return "InvalidPassword";
        case ErrorCode::InvalidUsername:
            return "InvalidUsername";
        case ErrorCode::InvalidTitleId:
            return "InvalidTitleId";
        case ErrorCode::AccountAlreadyLinked:
            return "AccountAlreadyLinked";
        case ErrorCode::LinkedAccountAlreadyClaimed:
            return "LinkedAccountAlreadyClaimed";
        case ErrorCode::InvalidSocialAccessToken:
            return "InvalidSocialAccessToken";
        case ErrorCode::AccountNotLinked:
            return "AccountNotLinked";
        case ErrorCode::CannotUnlinkLastLogin:
            return "CannotUnlinkLastLogin";
        case ErrorCode::DataTooLarge:
            return "DataTooLarge";
        case ErrorCode::NotAuthorized:
            return "NotAuthorized";
        case ErrorCode::InvalidStatisticName:
            return "InvalidStatisticName";
        case ErrorCode::StatisticVersionMismatch:
            return "StatisticVersionMismatch";
        case ErrorCode::InvalidDisplayName:
            return "InvalidDisplayName";
        case ErrorCode::NameNotAvailable:
            return "NameNotAvailable";
        case ErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ErrorCode::InvalidEmailOrPassword:
            return "InvalidEmailOrPassword";
        case ErrorCode::ProfaneDisplayName:
            return "ProfaneDisplayName";
    }
    // Reached by a number cast to ErrorCode that matches no enumerator, such as 1018. MakeError
    // would then still report code 1018, but under the name "InternalError".
    return "InternalError";
}

// For NameNotAvailable this gives code 1058 with the name "NameNotAvailable" and the caller's
// message.
Error MakeError(ErrorCode code, std::string message) {
    return Error{static_cast<int>(code), ErrorName(code), std::move(message)};
}

}  // namespace backend
