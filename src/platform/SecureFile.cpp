/*
 * Replaces, reads and sets aside files through system calls whose failures are reported to the
 * caller, not thrown. A write goes to a temporary file beside the target, is synced and closed,
 * and only then takes the target's name. Each of those stages passes through Step, which lets a
 * process-wide test hook fail it and composes the error text. Up to and including the rename, a
 * failure removes the temporary file and leaves the target as it was.
 */
#include "platform/SecureFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Guards g_hook. Step holds it while the hook runs, so a hook must not call SetFailureHook or
// start another atomic write.
std::mutex g_hookMutex;
SecureFile::FailureHook g_hook;

const char* StepName(WriteStep step) {
    switch (step) {
        case WriteStep::CreateTemp:
            return "create temporary file";
        case WriteStep::Write:
            return "write";
        case WriteStep::Sync:
            return "sync";
        case WriteStep::Close:
            return "close";
        case WriteStep::Rename:
            return "rename";
        case WriteStep::SyncFolder:
            return "sync folder";
    }
    return "?";
}

// Runs one step unless the hook fails it first; a failed step says which one in error.
template <class Call>
bool Step(WriteStep step, Call call, std::string* error, const fs::path& path) {
    bool injected = false;
    {
        std::lock_guard lock(g_hookMutex);
        if (g_hook) injected = g_hook(step);
    }
    // An injected failure skips the real call. A failed Close injected this way leaves fdOpen
    // true, so the cleanup still closes the descriptor.
    if (!injected && call()) return true;
    if (error) {
        const char* why = injected ? "injected failure" : std::strerror(errno);
        *error = fmt::format("{} {}: {}", StepName(step), path.string(), why);
    }
    return false;
}

}  // namespace

void SecureFile::SetFailureHook(FailureHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

bool SecureFile::WriteAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    // A bare file name has no parent path, so the current folder is named explicitly.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // The temporary file sits beside the target so the rename stays on one file system.
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the six X characters in temp itself, so the later rename and unlink use the
    // real name.
    int fd = -1;
    if (!Step(
            WriteStep::CreateTemp, [&] { return (fd = mkstemp(temp.data())) >= 0; }, error, path))
        return false;
    bool fdOpen = true;
    // Returns false so that a failed step can clean up and leave in one statement. Step has
    // already built the error text, so these calls may change errno.
    auto abandon = [&] {
        if (fdOpen) close(fd);
        unlink(temp.c_str());
        return false;
    };

    auto writeAll = [&] {
        // write may take fewer bytes than asked: of 10 bytes, 4 may go first and the loop then
        // offers the other 6. Empty input skips the loop and gives an empty file.
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    };
    if (!Step(WriteStep::Write, writeAll, error, path)) return abandon();
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (!Step(
            WriteStep::Sync, [&] { return fsync(fd) == 0; }, error, path))
        return abandon();
    // A failed close still releases the descriptor, so it is not closed again.
    if (!Step(
            WriteStep::Close,
            [&] {
                fdOpen = false;
                return close(fd) == 0;
            },
            error, path))
        return abandon();
    if (!Step(
            WriteStep::Rename, [&] { return rename(temp.c_str(), path.c_str()) == 0; }, error, path))
        return abandon();

    // Without this the rename itself may be lost in a power cut.
    auto syncFolder = [&] {
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return false;
        const bool synced = fsync(dir) == 0;
        close(dir);
        return synced;
    };
    // No cleanup here: after the rename the temporary name no longer exists.
    return Step(WriteStep::SyncFolder, syncFolder, error, path);
}

std::optional<std::string> SecureFile::ReadAll(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = fmt::format("cannot open {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not the bad bit on in, so it gives an empty string
    // and not an error.
    if (in.bad()) {
        if (error) *error = fmt::format("cannot read {}", path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<fs::path> SecureFile::SetAside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path target = folder / fmt::format("{}.{}", path.filename().string(), stamp);
    // rename would silently replace an existing file, so a taken name gets -2, then -3 and so on.
    // symlink_status also counts a dangling link as taken.
    for (int n = 2; fs::exists(fs::symlink_status(target)); ++n)
        target = folder / fmt::format("{}.{}-{}", path.filename().string(), stamp, n);

    fs::rename(path, target, ec);
    if (ec == std::errc::cross_device_link) {
        // The state folder may live on another file system than the file.
        ec.clear();
        fs::copy_file(path, target, ec);
        // The original goes only after a complete copy.
        if (!ec) fs::remove(path, ec);
    }
    if (ec) return std::nullopt;
    return target;
}

}  // namespace platform
