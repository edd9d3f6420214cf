#pragma once
#include <string>

namespace platform {

class Folders;

// A random identifier for this installation, made on first use and kept in the config folder.
// The backend logs the player in by it, so it must not change between runs.
class DeviceIdentifier {
public:
    // 32 lower-case hexadecimal digits. A missing or malformed file is replaced by a new one.
    static std::string Get(const Folders& folders);
};

}  // namespace platform
