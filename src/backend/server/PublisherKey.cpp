/*
 * Reads the publisher key from the data folder, first creating folder and key if they are missing.
 * A new key goes through the same permission and length checks as an old one, so there is one path
 * to a result.
 */
#include "PublisherKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "backend/Crypto.h"

namespace backend::server {

std::optional<std::string> LoadOrCreatePublisherKey(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // A new data folder is its owner's alone: it holds password hashes and every player's records.
    if (!std::filesystem::exists(folder, ec) && std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    const auto file = folder / "publisher.key";
    // O_EXCL lets one process alone create the file, with mode 0600 from the start. If the file
    // exists, open fails and the code goes on to read it; other failures show up at stat.
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
        const std::string key = crypto::NewToken(32) + "\n";
        const bool written = ::write(made, key.data(), key.size()) == static_cast<ssize_t>(key.size());
        const bool synced = ::fsync(made) == 0;
        ::close(made);
        // A half-written key is removed, or the next start could take it for the real one.
        if (!written || !synced) {
            std::filesystem::remove(file, ec);
            error = "cannot write " + file.string();
            return std::nullopt;
        }
    }
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    if ((info.st_mode & 077) != 0) {
        error = file.string() + " can be read by others; allow its owner only (chmod 600)";
        return std::nullopt;
    }
    std::ifstream in(file);
    std::string key;
    std::getline(in, key);
    if (key.size() < 16) {
        error = file.string() + " holds no usable key";
        return std::nullopt;
    }
    return key;
}

}  // namespace backend::server
