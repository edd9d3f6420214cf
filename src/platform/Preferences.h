#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

class Folders;

// The small key-value store the game keeps between runs: the e-mail login, the backend account,
// test switches. Values are texts, integers or floats; reading a key as another kind gives the
// default. Changes stay in memory until Save, which replaces the file safely. A file that cannot
// be read is set aside and the game starts from no keys at all.
class Preferences {
public:
    // Reads file now; damaged files go into damagedFolder.
    Preferences(std::filesystem::path file, std::filesystem::path damagedFolder);
    // The player's preferences in the config folder.
    static Preferences Open(const Folders& folders);

    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    // Writes every key. False (and a logged warning) when the file could not be replaced.
    bool Save() const;

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::string, int, float>;
    void Load();

    std::filesystem::path file_;
    std::filesystem::path damagedFolder_;
    std::map<std::string, Value> values_;
};

}  // namespace platform
