#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "Mailer.h"

namespace backend::server {

struct ServerSettings {
    std::filesystem::path folder;  // the database, the outbox and the publisher key
    std::string host = "127.0.0.1";
    int port = 8477;                  // 0: any free port, printed once listening
    std::filesystem::path cert, key;  // both set: TLS
    std::string titleId = "tilvaro";
    int64_t ticketLifetimeSeconds = 7 * 24 * 3600;  // how long a login stays good
    int threads = 16;                               // requests worked on at once; the rest wait their turn
    MailSettings mail;                              // no URL: recovery mail stays in the outbox
};

// Serves the backend core over HTTP (or HTTPS): one POST route per request kind, as the wire form
// gives them. Repeated wrong passwords are slowed per address and per peer; request bodies are
// capped; the log has one line a request with its route and status and never a body, header,
// password or ticket. Runs until SIGINT or SIGTERM arrives (block both before calling); answers the
// exit status. `onListening` is told the port once the server accepts connections.
int Serve(const ServerSettings& settings, const std::function<void(int port)>& onListening);

}  // namespace backend::server
