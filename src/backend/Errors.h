#pragma once
#include <string>

namespace backend {

// Every refusal the backend can answer with. The numbers and names are part of the wire form: the
// game builds alert keys from the names and branches on a few numbers, so never renumber one.
enum class ErrorCode : int {
    InternalError = 1000,                // the store failed; nothing was changed
    AccountNotFound = 1001,              // no account for that login or id
    InvalidParams = 1002,                // a request field is missing or malformed
    NotAuthenticated = 1003,             // no login ticket, or an unknown or expired one
    AccountAlreadyHasEmail = 1004,       // an e-mail login is attached already
    EmailAddressNotAvailable = 1005,     // another account uses that e-mail
    UsernameNotAvailable = 1006,         // another account uses that user name
    InvalidEmailAddress = 1007,          // not shaped like an address
    InvalidPassword = 1008,              // too short or too long
    InvalidUsername = 1009,              // wrong length or characters
    InvalidTitleId = 1010,               // the request names another game
    AccountAlreadyLinked = 1011,         // this account has a login of that kind already
    LinkedAccountAlreadyClaimed = 1012,  // that login belongs to another account
    InvalidSocialAccessToken = 1013,     // a social token this backend cannot check
    AccountNotLinked = 1014,             // nothing of that kind to unlink
    CannotUnlinkLastLogin = 1015,        // the account would become unreachable
    DataTooLarge = 1016,                 // a record key or value over its limit
    NotAuthorized = 1017,                // a publisher operation without the publisher key
    InvalidStatisticName = 1040,         // empty or too long
    StatisticVersionMismatch = 1041,     // the update names a version that is not the current one
    InvalidDisplayName = 1057,           // wrong length, surrounding blanks or control characters
    NameNotAvailable = 1058,             // another account shows that name
    ServiceUnavailable = 1100,           // the backend could not be reached
    InvalidEmailOrPassword = 1142,       // no account with that pair
    ProfaneDisplayName = 1234,           // the name contains a refused word
};

// The published name of a code, as the game spells it in alert keys.
const char* ErrorName(ErrorCode code);

// A refused request as the client receives it.
struct Error {
    int code = 0;
    std::string name;
    std::string message;
};

Error MakeError(ErrorCode code, std::string message);

}  // namespace backend
