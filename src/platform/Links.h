#pragma once
#include <functional>
#include <string>

namespace platform {

// Opens the store page, the privacy policy and other pages in the player's browser. Only web
// addresses are accepted, and they go straight to the system's opener, never through a shell.
class Links {
public:
    // True when the address was handed to the system.
    static bool Open(const std::string& url);
    // http or https, a host, and nothing that could be read as a second argument or a new line.
    static bool IsWebAddress(const std::string& url);

    // Tests and the drive tool record addresses here instead of starting a browser. Empty restores
    // the system's opener.
    using Opener = std::function<bool(const std::string&)>;
    static void SetOpener(Opener opener);
};

}  // namespace platform
