/*
 * Gives tests a uniquely named directory tied to the lifetime of an object that cannot be copied.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tilvaro-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable string.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
