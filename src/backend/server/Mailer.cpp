/*
 * Drains a folder of .eml files through libcurl's SMTP client on one background thread. Run sleeps
 * until its pause ends or Wake or the destructor signals it, lists the finished files and hands
 * them one by one to SendFile, which reports a failure as text. A file is removed only after
 * SendFile returned true, so the folder itself is the queue and outlasts a restart. The mutex
 * guards just the two flags and is not held while a message is being sent.
 */
#include "Mailer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "Log.h"

namespace backend::server {

namespace {

struct Upload {
    std::string data;
    std::size_t offset = 0;
};

// curl calls this repeatedly for the next piece, and offset remembers how far the data has gone.
// Once it reaches the end, n is 0, which curl takes as the end of the message.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& u = *static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, u.data.size() - u.offset);
    u.data.copy(buffer, n, u.offset);
    u.offset += n;
    return n;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// Gives an empty host when the URL cannot be parsed; IsLoopback then says no and TLS stays
// required.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* u = curl_url();
    char* h = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK)
        host = h;
    curl_free(h);
    curl_url_cleanup(u);
    return host;
}

// Line ends as mail wants them, and a leading dot doubled is curl's work, not ours.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 20);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a bare \n gains a \r, so "a\nb" becomes "a\r\nb" while an existing "\r\n" is kept.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

bool Mailer::SendFile(const std::filesystem::path& file, const MailSettings& settings, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string message = text.str();
    // The core writes "To: ADDRESS" as the first line.
    const auto end = message.find('\n');
    if (message.rfind("To: ", 0) != 0 || end == std::string::npos) {
        why = "the message names no recipient";
        return false;
    }
    const std::string to = message.substr(4, end - 4);
    Upload upload{WithCrLf("From: " + settings.from + "\n" + message), 0};

    CURL* curl = curl_easy_init();
    if (!curl) {
        why = "no mail handle";
        return false;
    }
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + to + ">").c_str());
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    const bool plainAllowed = IsLoopback(HostOf(settings.url));
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(plainAllowed ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    if (!settings.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + settings.from + ">").c_str());
    // curl keeps pointers to this list, to upload and to error rather than copies, so all three
    // must live until curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 60000L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return true;
    why = error[0] ? error : curl_easy_strerror(code);
    return false;
}

Mailer::Mailer(std::filesystem::path outbox, MailSettings settings)
    : outbox_(std::move(outbox)), settings_(std::move(settings)) {
    thread_ = std::thread([this] { Run(); });
}

Mailer::~Mailer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Run looks at stopping_ only between messages, so this can wait for a send in progress, which
    // curl's 60 s timeout bounds.
    thread_.join();
}

void Mailer::Wake() {
    {
        std::lock_guard lock(mutex_);
        // The flag stays set while Run is busy sending, so its next wait returns at once; several
        // wakes merge into one round.
        woken_ = true;
    }
    wake_.notify_all();
}

void Mailer::Run() {
    using namespace std::chrono_literals;
    auto pause = 2s;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, pause, [this] { return stopping_ || woken_; });
            if (stopping_) return;
            woken_ = false;
        }
        std::vector<std::filesystem::path> waiting;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(outbox_, ec)) {
            const std::string name = entry.path().filename().string();
            // A name starting with a dot is a message still being written.
            if (entry.is_regular_file() && !name.empty() && name[0] != '.' && entry.path().extension() == ".eml")
                waiting.push_back(entry.path());
        }
        pause = 2s;
        for (const auto& file : waiting) {
            std::string why;
            if (SendFile(file, settings_, why)) {
                std::filesystem::remove(file, ec);
                Log("mail {} sent", file.filename().string());
            } else {
                Log("mail {} not sent, kept for later: {}", file.filename().string(), why);
                pause = 60s;  // the mail server is away or refuses: no hurry to ask again
                break;
            }
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
    }
}

}  // namespace backend::server
