/*
 * Checks an address, then hands it to the system's opener through SDL, or to a replacement opener
 * if one is set. Open takes web addresses as they are, while OpenPage first has PageAddress turn a
 * folder and a relative path into a file address. What passes ends in Hand, which checks nothing
 * itself, so a new caller must check first. A refusal is logged and returned as false.
 */
#include "platform/Links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace platform {

namespace {
std::mutex g_mutex;
Links::Opener g_opener;

// Gives a checked address to the recording opener or the system's.
bool Hand(const std::string& url) {
    // Copied under the lock and called outside it, so an opener may call SetOpener without
    // deadlock.
    Links::Opener opener;
    {
        std::lock_guard lock(g_mutex);
        opener = g_opener;
    }
    if (opener) return opener(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning("could not open {}: {}", url, SDL_GetError());
    return false;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

bool Links::IsWebAddress(const std::string& url) {
    // Read as unsigned, so bytes from 0x80 up pass instead of turning negative and counting as
    // control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    const std::string rest = url.substr(colon + 3);
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    // The part after any user name must hold a host.
    const auto at = host.rfind('@');
    const std::string bare = at == std::string::npos ? host : host.substr(at + 1);
    return !bare.empty() && bare[0] != ':';
}

std::optional<std::string> Links::PageAddress(const std::filesystem::path& folder, const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path rel(relative);
    if (relative.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // canonical resolves links and fails on a path that does not exist, so the comparison below
    // sees real locations.
    const fs::path base = fs::canonical(folder, ec);
    if (ec) return std::nullopt;
    const fs::path page = fs::canonical(base / rel, ec);
    if (ec || !fs::is_regular_file(page, ec)) return std::nullopt;
    // A link inside the folder may not lead out of it.
    const auto [end, _] = std::mismatch(base.begin(), base.end(), page.begin(), page.end());
    // Compared part by part: /pages2/a.html is not inside /pages, though the text starts the same.
    if (end != base.end()) return std::nullopt;
    // Everything but the unreserved characters and the separators is percent-encoded.
    std::string url = "file://";
    for (unsigned char c : page.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            // A space, 0x20, gives %20: the high four bits pick the first digit, the low four the
            // second.
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

bool Links::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        // Shown with its control characters blanked so it cannot forge log lines.
        std::string shown = url.substr(0, 200);
        std::replace_if(
            shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
        engine::Log::Warning("refusing to open \"{}\": not a web address", shown);
        return false;
    }
    return Hand(url);
}

bool Links::OpenPage(const std::filesystem::path& folder, const std::string& relative) {
    const auto url = PageAddress(folder, relative);
    if (!url) {
        std::string shown = relative.substr(0, 200);
        std::replace_if(
            shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
        engine::Log::Warning("no shipped page \"{}\" to open", shown);
        return false;
    }
    return Hand(*url);
}

void Links::SetOpener(Opener opener) {
    std::lock_guard lock(g_mutex);
    g_opener = std::move(opener);
}

}  // namespace platform
