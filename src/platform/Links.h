#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Opens the store page, the privacy policy and other pages in the player's browser: web addresses,
// and pages shipped with the game. Either goes straight to the system's opener, never through a
// shell; no other file can be opened this way.
class Links {
public:
    // True when the address was handed to the system.
    static bool Open(const std::string& url);
    // http or https, a host, and nothing that could be read as a second argument or a new line.
    static bool IsWebAddress(const std::string& url);
    // The file address of a page shipped with the game: relative names a regular file inside
    // folder, with no way out of it (no "..", no absolute path, no link that leads outside).
    static std::optional<std::string> PageAddress(const std::filesystem::path& folder, const std::string& relative);
    // Opens the page PageAddress finds. False when there is none or the system did not take it.
    static bool OpenPage(const std::filesystem::path& folder, const std::string& relative);

    // Tests and the drive tool record addresses here instead of starting a browser. Empty restores
    // the system's opener.
    using Opener = std::function<bool(const std::string&)>;
    static void SetOpener(Opener opener);
};

}  // namespace platform
