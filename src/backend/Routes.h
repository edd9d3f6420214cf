#pragma once
#include <string>
#include <string_view>

#include "backend/Types.h"

namespace backend {

class Service;

// What the server sends back for one request: an HTTP status and a JSON body.
struct Reply {
    int status = 200;
    std::string body;
    // The refusal, when there was one, for the server's own bookkeeping (never its log).
    std::optional<Error> error;
};

// Runs one wire request against the service: `name` is the request kind (the route without its
// prefix), `ticket` the login ticket from the request's header (empty when there was none) and
// `body` the request's JSON. Every request but the two logins, the server time and the recovery
// mail acts for the ticket's account only.
Reply HandleRequest(Service& service, std::string_view name, const std::string& ticket, std::string_view body);

// True for the request kinds that check an e-mail and password, which the server slows down
// after repeated wrong guesses.
bool ChecksPassword(std::string_view name);
// The e-mail address of such a request, folded, or empty when the body holds none.
std::string PasswordAddress(std::string_view body);

}  // namespace backend
