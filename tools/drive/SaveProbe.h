#pragma once
// The drive tool's hands on the player's data: the live save and its local file, the cloud copy
// the built-in game service keeps for this device's account, and the stored preferences. Values
// are JSON texts and places are JSON pointers into the save's record ("/progressData/bestLevel").
#include <string>

namespace platform {
class EmbeddedBackend;
}

namespace drive {

// Each returns false with a one-line reason in `failure`.
// A game action: the live save takes the value and is saved locally with a fresh stamp.
bool SetInSave(const std::string& pointer, const std::string& json, std::string& failure);
// The save file (not the live save) holds the value.
bool SaveHolds(const std::string& pointer, const std::string& json, std::string& failure);
// The save file holds a number above floor: for amounts that follow the game's balance.
bool SaveAbove(const std::string& pointer, double floor, std::string& failure);
// The cloud copy takes the value and a fresh stamp, as an upload from another device would.
bool SetInCloud(platform::EmbeddedBackend& backend, const std::string& pointer, const std::string& json,
                std::string& failure);
bool CloudHolds(platform::EmbeddedBackend& backend, const std::string& pointer, const std::string& json,
                std::string& failure);
// Another player on the same service, named name, with that many kills on the kill board.
bool AddOtherPlayer(platform::EmbeddedBackend& backend, const std::string& name, int64_t kills, std::string& failure);
// "set KEY VALUE" or "delete KEY".
bool ChangePreference(const std::string& verb, const std::string& key, const std::string& value, std::string& failure);

}  // namespace drive
