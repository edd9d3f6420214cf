// tilvaro-backend: the game's backend as a server, and the publisher's and operator's commands
// that work on its data folder directly.
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "PublisherKey.h"
#include "Server.h"
#include "backend/Service.h"

namespace {

using namespace backend;

// Splits at the last colon, so the colons of an IPv6 address stay in the host: "[::1]:8477" gives
// "::1" and 8477. host and port may be changed even when the answer is false, so the caller must
// not use them then.
bool ParseListen(const std::string& text, std::string& host, int& port) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string digits = text.substr(colon + 1);
    // At most five digits keeps stoi within int: the largest, 99999, converts and then fails the
    // 65535 check. The digit test also bars signs and leading spaces, which stoi would accept.
    if (host.empty() || digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(digits);
    return port <= 65535;
}

// "user:password" from the first line of a file that only its owner may read.
bool ReadCredentials(const std::string& file, std::string& user, std::string& password, std::string& error) {
    struct stat info {};
    // 077 picks the group and other bits: 0600 passes, while 0640 leaves 040 and is refused. A
    // failed stat is not reported here but left to the read below.
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        error = file + " can be read by others; allow its owner only (chmod 600)";
        return false;
    }
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        error = "cannot read " + file;
        return false;
    }
    // The first colon splits, so a password may hold colons: "bob:a:b" is user bob with password
    // a:b.
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
        error = file + " should hold USER:PASSWORD";
        return false;
    }
    user = line.substr(0, colon);
    password = line.substr(colon + 1);
    return true;
}

// Opens the data folder for a command, without going through a running server. The key comes back
// through the parameter because ReadTitleData and SetTitleData take it on each call. On failure
// the reason is already printed and null is returned, so main just exits with 1.
std::unique_ptr<Service> OpenForPublisher(const std::string& folder, std::string& key) {
    std::string error;
    auto loaded = server::LoadOrCreatePublisherKey(folder, error);
    if (!loaded) {
        std::cerr << "tilvaro-backend: " << error << "\n";
        return nullptr;
    }
    key = *loaded;
    ServiceOptions options;
    options.folder = folder;
    options.publisherKey = key;
    try {
        return std::make_unique<Service>(std::move(options));
    } catch (const std::exception& e) {
        std::cerr << "tilvaro-backend: " << e.what() << "\n";
        return nullptr;
    }
}

// Answers the exit status so that callers can return it directly: 1 for a refused command, while
// main uses 2 for wrong options.
int Refused(const Error& error) {
    std::cerr << "tilvaro-backend: " << error.name << ": " << error.message << "\n";
    return 1;
}

// One line from standard input; with a terminal, asked for and, for a secret, not echoed.
std::string ReadLine(const char* prompt, bool secret) {
    // The prompt is for a person only and goes to standard error, so piped input gets none and
    // standard output stays free for data.
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::cerr << prompt << std::flush;
        if (secret && tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios quiet = saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        }
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal && secret) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cerr << "\n";
    }
    // getline drops only \n, so a line ending in \r\n leaves a \r that would otherwise become part
    // of the code or password.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The Tilvaro backend: accounts, saves, configuration and leaderboards."};
    cli.require_subcommand(1);

    // Shared by all three subcommands: require_subcommand(1) lets exactly one run, so they cannot
    // overwrite each other's value.
    std::string folder;
    auto* serve = cli.add_subcommand("serve", "Serve the backend over HTTP or HTTPS");
    serve->add_option("--data", folder, "Folder of the database, the outbox and the publisher key")->required();
    std::string listen = "127.0.0.1:8477", cert, key, smtpUrl, smtpFrom, smtpCredentials, smtpCa;
    server::ServerSettings settings;
    serve->add_option("--listen", listen, "HOST:PORT to listen on (port 0: any free one)");
    serve->add_option("--cert", cert, "TLS certificate chain (PEM)");
    serve->add_option("--key", key, "TLS private key (PEM)");
    serve->add_option("--threads", settings.threads, "Requests worked on at once")->check(CLI::Range(1, 256));
    // The upper limit of a year is 31,536,000 s; Serve multiplies by 1000, and 31,536,000,000 ms
    // still fits int64_t.
    serve->add_option("--ticket-lifetime", settings.ticketLifetimeSeconds, "Seconds a login stays good")
        ->check(CLI::Range(int64_t{1}, int64_t{365} * 24 * 3600));
    serve->add_option("--title-id", settings.titleId, "The game's title identifier for recovery mail");
    serve->add_option("--smtp", smtpUrl, "Send recovery mail through this server (smtp:// or smtps://)");
    serve->add_option("--smtp-from", smtpFrom, "Sender address of recovery mail");
    serve->add_option("--smtp-credentials", smtpCredentials,
                      "File whose first line is USER:PASSWORD for the mail server (else TILVARO_SMTP_USER and "
                      "TILVARO_SMTP_PASSWORD)");
    serve->add_option("--smtp-ca", smtpCa, "Certificates that the mail server's must chain to");

    auto* titleData = cli.add_subcommand("title-data", "Read or publish title data, such as the game's configuration");
    titleData->add_option("--data", folder, "The server's data folder")->required();
    titleData->require_subcommand(1);
    std::string entry, source;
    auto* get = titleData->add_subcommand("get", "Print one entry");
    get->add_option("KEY", entry)->required();
    auto* set = titleData->add_subcommand("set", "Publish an entry from a file, or from standard input with -");
    set->add_option("KEY", entry)->required();
    set->add_option("FILE", source)->required();
    auto* list = titleData->add_subcommand("list", "List the entries and their sizes");

    auto* reset = cli.add_subcommand("reset-password",
                                     "Set a new password with a recovery code; reads the code, then the password, "
                                     "one a line from standard input");
    reset->add_option("--data", folder, "The server's data folder")->required();

    // Returns from main on a bad option or --help, so below this line the required options are set
    // and the checked ones in range.
    CLI11_PARSE(cli, argc, argv);

    if (*serve) {
        if (!ParseListen(listen, settings.host, settings.port)) {
            std::cerr << "tilvaro-backend: --listen takes HOST:PORT\n";
            return 2;
        }
        settings.folder = folder;
        settings.cert = cert;
        settings.key = key;
        // Without --smtp the other mail options are ignored, and the empty URL tells Serve to
        // start no mailer.
        if (!smtpUrl.empty()) {
            if (smtpFrom.empty()) {
                std::cerr << "tilvaro-backend: --smtp needs --smtp-from\n";
                return 2;
            }
            settings.mail.url = smtpUrl;
            settings.mail.from = smtpFrom;
            settings.mail.caFile = smtpCa;
            std::string error;
            if (!smtpCredentials.empty()) {
                if (!ReadCredentials(smtpCredentials, settings.mail.user, settings.mail.password, error)) {
                    std::cerr << "tilvaro-backend: " << error << "\n";
                    return 2;
                }
            } else if (const char* user = std::getenv("TILVARO_SMTP_USER")) {
                // Used only when no credentials file is named. The password variable is read only
                // along with the user, since without a user SendFile sets no login at all.
                settings.mail.user = user;
                if (const char* password = std::getenv("TILVARO_SMTP_PASSWORD")) settings.mail.password = password;
            }
        }
        // Blocked here, before any thread starts, so that the server's own thread takes them.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // New threads inherit this mask. A thread that had the signals unblocked could take one by
        // its default action and end the process before sigwait saw it.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        // A client that closes its connection early then makes a write fail instead of killing the
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        return server::Serve(settings, [](int port) {
            std::printf("listening on port %d\n", port);
            // Standard output to a pipe is buffered, so without the flush a program waiting for
            // the port would not see it.
            std::fflush(stdout);
        });
    }

    std::string publisherKey;
    auto service = OpenForPublisher(folder, publisherKey);
    if (!service) return 1;

    if (*titleData) {
        if (*get) {
            auto read = service->ReadTitleData(publisherKey, {entry});
            if (!read.Ok()) return Refused(read.GetError());
            auto it = read.Value().find(entry);
            // A missing entry is not a refusal from the service, so it is checked for separately.
            if (it == read.Value().end()) {
                std::cerr << "tilvaro-backend: no title data \"" << entry << "\"\n";
                return 1;
            }
            // No line end is added, so redirected output is the value byte for byte.
            std::cout << it->second;
            return 0;
        }
        if (*list) {
            auto read = service->ReadTitleData(publisherKey, {});
            if (!read.Ok()) return Refused(read.GetError());
            for (const auto& [k, v] : read.Value()) std::cout << k << "\t" << v.size() << " bytes\n";
            return 0;
        }
        std::stringstream text;
        if (source == "-") {
            text << std::cin.rdbuf();
        } else {
            std::ifstream in(source, std::ios::binary);
            if (!in) {
                std::cerr << "tilvaro-backend: cannot read " << source << "\n";
                return 1;
            }
            text << in.rdbuf();
        }
        // The line end that `echo` and editors add is not part of the value: "12\n" is the number 12.
        std::string value = text.str();
        // The order matters: "12\r\n" loses \n and then \r. Only one line end goes, so "12\n\n" is
        // published as "12\n".
        if (!value.empty() && value.back() == '\n') value.pop_back();
        if (!value.empty() && value.back() == '\r') value.pop_back();
        auto written = service->SetTitleData(publisherKey, entry, value);
        if (!written.Ok()) return Refused(written.GetError());
        std::cerr << "published " << entry << " (" << value.size() << " bytes)\n";
        return 0;
    }

    if (*reset) {
        // The code must be read before the password, because piped input supplies them as two
        // lines in that order. ResetPassword goes by the recovery code and is not given the
        // publisher key.
        const std::string code = ReadLine("Recovery code: ", false);
        const std::string password = ReadLine("New password: ", true);
        auto done = service->ResetPassword(code, password);
        if (!done.Ok()) return Refused(done.GetError());
        std::cerr << "the password is changed\n";
        return 0;
    }
    return 2;
}
