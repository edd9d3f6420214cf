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

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

bool Links::IsWebAddress(const std::string& url) {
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

bool Links::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        // Shown with its control characters blanked so it cannot forge log lines.
        std::string shown = url.substr(0, 200);
        std::replace_if(
            shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
        engine::Log::Warning("refusing to open \"{}\": not a web address", shown);
        return false;
    }
    Opener opener;
    {
        std::lock_guard lock(g_mutex);
        opener = g_opener;
    }
    if (opener) return opener(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning("could not open {}: {}", url, SDL_GetError());
    return false;
}

void Links::SetOpener(Opener opener) {
    std::lock_guard lock(g_mutex);
    g_opener = std::move(opener);
}

}  // namespace platform
