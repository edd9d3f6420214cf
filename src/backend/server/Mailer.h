#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace backend::server {

struct MailSettings {
    std::string url;               // smtp://host:port or smtps://host:port; empty: no sending
    std::string from;              // the sender's address
    std::string user, password;    // may be empty for a relay that needs no login
    std::filesystem::path caFile;  // empty: the system's certificates
};

// Sends the recovery messages that the core writes to the outbox, by SMTP, and removes each once
// the mail server has taken it. A message that fails stays and is tried again later, so nothing
// is lost while the mail server is away. Plain SMTP to another machine must upgrade to TLS.
class Mailer {
public:
    Mailer(std::filesystem::path outbox, MailSettings settings);
    ~Mailer();
    Mailer(const Mailer&) = delete;
    Mailer& operator=(const Mailer&) = delete;
    // Looks at the outbox now rather than at the next round.
    void Wake();

    // Sends one message file; false (with a reason for the log) when the mail server refused it.
    static bool SendFile(const std::filesystem::path& file, const MailSettings& settings, std::string& why);

private:
    void Run();

    std::filesystem::path outbox_;
    MailSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool woken_ = false;
    std::thread thread_;
};

}  // namespace backend::server
