/*
 * Keeps typed settings in a map that is filled from a JSON file once, at construction, and written
 * back whole by Save. The getters and setters touch only the map, so a change reaches the disk
 * only when Save runs. Loading judges each key on its own: a value that fits none of the three
 * kinds is dropped and the rest are kept. A file that fails as a whole is moved out of the way,
 * which leaves the map empty and every getter on its fallback.
 */
#include "platform/Preferences.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "platform/Folders.h"
#include "platform/SecureFile.h"

namespace platform {
namespace fs = std::filesystem;

Preferences::Preferences(fs::path file, fs::path damagedFolder)
    : file_(std::move(file)), damagedFolder_(std::move(damagedFolder)) {
    Load();
}

Preferences Preferences::Open(const Folders& folders) {
    return Preferences(folders.Config() / "preferences.json", folders.Damaged());
}

// A missing key and a key held as another kind look the same to the caller: both give the
// fallback, because get_if returns null on a kind mismatch instead of throwing.
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

// No conversion from int: a file entry of 3 is loaded as an int, so GetFloat on it gives the
// fallback, while 3.5 is found.
float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

void Preferences::Load() {
    values_.clear();
    std::error_code ec;
    // No file is the normal first start, so it leaves the map empty without a warning.
    if (!fs::exists(file_, ec)) return;

    // Carries the reason from whichever stage fails (reading, parsing or the object check) to the
    // warning at the end.
    std::string why;
    auto text = SecureFile::ReadAll(file_, &why);
    std::optional<engine::Json> json;
    if (text) json = engine::ParseJson(*text, &why);
    if (json && !json->is_object()) why = "not an object";
    if (json && json->is_object()) {
        for (const auto& [key, value] : json->items()) {
            if (value.is_string()) {
                values_[key] = value.get<std::string>();
            } else if (value.is_number_integer()) {
                // get<int> would truncate a value out of range without a word.
                const bool fits = value.is_number_unsigned()
                                      ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                      : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                            value.get<int64_t>() <= std::numeric_limits<int>::max();
                // For example 3000000000 is above 2147483647 and is dropped, while -5 takes the
                // signed branch and is kept.
                if (!fits) {
                    engine::Log::Warning("preferences: {} is out of range, dropped", key);
                    continue;
                }
                values_[key] = static_cast<int>(value.get<int64_t>());
            } else if (value.is_number_float()) {
                values_[key] = static_cast<float>(value.get<double>());
            } else {
                // Booleans, nulls, arrays and nested objects end here. Save writes only what the
                // map holds, so the next one removes such a key from the file.
                engine::Log::Warning("preferences: {} has a value of no known kind, dropped", key);
            }
        }
        return;
    }

    // Moving the file away keeps the next Save from overwriting what may still be recovered by
    // hand.
    auto moved = SecureFile::SetAside(file_, damagedFolder_);
    engine::Log::Warning("preferences {} cannot be read ({}); set aside as {}, starting with defaults", file_.string(),
                         why, moved ? moved->string() : std::string("(could not move)"));
}

bool Preferences::Save() const {
    engine::Json json = engine::Json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            json[key] = *s;
        } else if (const auto* i = std::get_if<int>(&value)) {
            json[key] = *i;
        } else {
            // Through the float's shortest text, so 0.1f is written as 0.1 and not as its double.
            char buffer[32];
            // With no precision given, to_chars writes the fewest digits that read back as the
            // same float. Widening 0.1f directly would give about 0.100000001490116 instead.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
            double shortest = 0;
            std::from_chars(buffer, end, shortest);
            json[key] = shortest;
        }
    }
    std::string error;
    std::error_code ec;
    // The result is ignored because a folder that could not be made also makes the write below
    // fail, and that failure is reported.
    fs::create_directories(file_.parent_path(), ec);
    if (SecureFile::WriteAtomic(file_, json.dump(2) + "\n", &error)) return true;
    engine::Log::Warning("preferences not saved: {}", error);
    return false;
}

}  // namespace platform
