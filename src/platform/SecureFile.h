#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The system calls an atomic write makes, in order. Tests fail each one in turn through the hook.
enum class WriteStep { CreateTemp, Write, Sync, Close, Rename, SyncFolder };

// File operations for anything the player must not lose: a write replaces the file whole or not at
// all (temporary file, fsync, rename, fsync of the folder), and a file that cannot be read is moved
// aside for a later look rather than overwritten.
class SecureFile {
public:
    // Replaces path with bytes. On failure the old file is untouched (unless only the final folder
    // sync failed, when the new content is already in place) and error says which step failed.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
    // The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);
    // Moves a damaged file into folder under its name and a UTC time stamp. Returns where it went.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                         const std::filesystem::path& folder);

    // Test seam: return true from the hook to make that step fail. Empty turns it off.
    using FailureHook = std::function<bool(WriteStep)>;
    static void SetFailureHook(FailureHook hook);
};

}  // namespace platform
