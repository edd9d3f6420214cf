#pragma once
// Small records and names of the battle map that nothing in the game reads at present: an event
// record (kind, a sound to play with it, a log line and analytics parameters) and the fixed sound
// and tag names. They are kept so the map's vocabulary is written down in one place.
#include <string>
#include <utility>
#include <vector>

enum class MapEventType { START = 0 };

struct MapEventArgs {
    MapEventType type = MapEventType::START;
    std::string soundId;
    float soundDelay = 0;
    float soundVolume = 1;
    std::string log;
    std::vector<std::pair<std::string, std::string>> analyticParam;  // name to value

    MapEventArgs() = default;
    explicit MapEventArgs(MapEventType eventType) : type(eventType) {}

    void AddSoundInfo(std::string id, float delay, float volume) {
        soundId = std::move(id);
        soundDelay = delay;
        soundVolume = volume;
    }
};

struct SoundName {
    static constexpr const char* Score = "Score";
    static constexpr const char* Click = "Click";
    static constexpr const char* GameOver = "GameOver";
};

struct TagName {
    static constexpr const char* BORDER = "Border";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* ENEMY = "Enemy";
};
