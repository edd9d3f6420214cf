/*
 * Edits and checks single values in the player's record by turning the whole record into JSON and
 * addressing one member with a JSON pointer. Edits go through Put, which replaces a member in the
 * JSON copy; the result is then loaded into the live save or uploaded to the service. Checks go
 * through Holds, on the save file or the cloud copy. Cloud work needs a ticket first, then the
 * record that ticket gives access to. Each step that fails leaves its reason in the caller's
 * string and stops the ones that depend on it.
 */
#include "SaveProbe.h"

#include "backend/Service.h"
#include "data/Common.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/IOUtilities.h"
#include "engine/assets/Json.h"
#include "platform/EmbeddedBackend.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "services/BackendManager.h"

namespace drive {

namespace {

std::optional<engine::Json> Parse(const std::string& text, const std::string& what, std::string& failure) {
    std::string why;
    auto json = engine::ParseJson(text, &why);
    if (!json) failure = what + " is not JSON: " + why;
    return json;
}

// The constructor throws on malformed text, such as "a/b" with no leading slash, so the exception
// becomes a reason here and a mistyped script line fails like any other.
std::optional<engine::Json::json_pointer> Pointer(const std::string& text, std::string& failure) {
    try {
        return engine::Json::json_pointer(text);
    } catch (const std::exception& e) {
        failure = "\"" + text + "\" is not a JSON pointer: " + e.what();
        return std::nullopt;
    }
}

// Puts the value at the pointer, which must name a member the record already has.
bool Put(engine::Json& record, const std::string& pointer, const std::string& json, std::string& failure) {
    auto at = Pointer(pointer, failure);
    auto value = Parse(json, "the value", failure);
    if (!at || !value) return false;
    // The index operator on a non-const JSON value creates what a pointer names when it is
    // missing. Without this check a misspelled pointer would add a new member and the edit would
    // seem to succeed.
    if (!record.contains(*at)) {
        failure = "the save has no " + pointer;
        return false;
    }
    record[*at] = *value;
    return true;
}

bool Holds(const engine::Json& record, const std::string& where, const std::string& pointer, const std::string& json,
           std::string& failure) {
    auto at = Pointer(pointer, failure);
    auto value = Parse(json, "the value", failure);
    if (!at || !value) return false;
    // The record is const here, so indexing cannot create the member; it has to be known to exist
    // before it is read.
    if (!record.contains(*at)) {
        failure = where + " has no " + pointer;
        return false;
    }
    // The comparison is between JSON values, not texts: 3 and 3.0 are equal, while 3 and the
    // string "3" are not. An expected string therefore needs its own JSON quotes.
    if (record[*at] != *value) {
        failure = where + " holds " + record[*at].dump() + " at " + pointer + ", not " + value->dump();
        return false;
    }
    return true;
}

// The service's ticket for this device's account, as the game logs in at boot.
std::optional<std::string> DeviceTicket(platform::EmbeddedBackend& backend, std::string& failure) {
    // The false means that a device without an account gets an error instead of a new account;
    // AddOtherPlayer passes true for the opposite.
    auto login = backend.Core().LoginWithCustomId(BackendManager::Setup().deviceId, false);
    if (!login.Ok()) {
        failure = "this device has no account: " + login.GetError().name;
        return std::nullopt;
    }
    return login.Value().loginTicket;
}

std::optional<engine::Json> CloudRecord(platform::EmbeddedBackend& backend, const std::string& ticket,
                                        std::string& failure) {
    auto records = backend.Core().GetUserData(ticket, {DataManager::UserDataBackendKey});
    if (!records.Ok()) {
        failure = "the cloud copy cannot be read: " + records.GetError().name;
        return std::nullopt;
    }
    // The request can succeed and still bring back no entry for the key, so an account that never
    // stored a record gets its own reason.
    auto it = records.Value().find(DataManager::UserDataBackendKey);
    if (it == records.Value().end()) {
        failure = "the account has no cloud copy";
        return std::nullopt;
    }
    return Parse(it->second.value, "the cloud copy", failure);
}

// The save as it stands on the disk, read the way the game reads it.
std::optional<engine::Json> SaveFile(std::string& failure) {
    std::string text;
    try {
        text = IOUtilities::LoadTextFromBinary(Common::LOCAL_USER_DATA_FILE_PATH());
    } catch (const StoreError& e) {
        failure = std::string("the save file cannot be read: ") + e.what();
        return std::nullopt;
    }
    return Parse(text, "the save file", failure);
}

}  // namespace

// The edit is made on a copy: record to text, text to JSON, one member replaced, then back to a
// record. A bad pointer or value returns before the live save is touched.
bool SetInSave(const std::string& pointer, const std::string& json, std::string& failure) {
    auto record = Parse(RecordToText(DataManager::userData), "the save", failure);
    if (!record || !Put(*record, pointer, json, failure)) return false;
    try {
        // The conversion finishes before the assignment, so a value of the wrong type throws
        // StoreError and leaves the live save as it was.
        DataManager::userData = RecordFromText<UserData>(record->dump());
    } catch (const StoreError& e) {
        failure = std::string("the save does not take that value: ") + e.what();
        return false;
    }
    DataManager::SaveLocalUserData(0, true);
    return true;
}

bool SaveHolds(const std::string& pointer, const std::string& json, std::string& failure) {
    auto record = SaveFile(failure);
    return record && Holds(*record, "the save file", pointer, json, failure);
}

// The bound itself does not pass: with floor 100, a stored 100 fails and 101 holds.
bool SaveAbove(const std::string& pointer, double floor, std::string& failure) {
    auto record = SaveFile(failure);
    auto at = Pointer(pointer, failure);
    if (!record || !at) return false;
    // The type test comes before the conversion to double, because get throws on a value that is
    // not a number, such as the string "120".
    if (!record->contains(*at) || !(*record)[*at].is_number()) {
        failure = "the save file has no number at " + pointer;
        return false;
    }
    if ((*record)[*at].get<double>() <= floor) {
        failure = "the save file holds " + (*record)[*at].dump() + " at " + pointer + ", not above " +
                  engine::Json(floor).dump();
        return false;
    }
    return true;
}

bool SetInCloud(platform::EmbeddedBackend& backend, const std::string& pointer, const std::string& json,
                std::string& failure) {
    auto ticket = DeviceTicket(backend, failure);
    if (!ticket) return false;
    auto record = CloudRecord(backend, *ticket, failure);
    // The edit comes before the stamp, so a value given for /timeStamp is replaced by the current
    // time. The stamp is written by plain indexing and, unlike the pointer's member, need not
    // exist already.
    if (!record || !Put(*record, pointer, json, failure)) return false;
    (*record)["timeStamp"] = GameUtil::GetCurrentTime().Ticks();
    backend::RecordUpdate update;
    // The record is stored as one text under one key, so the whole edited record goes back, not
    // just the changed member.
    update.values[DataManager::UserDataBackendKey] = record->dump();
    update.isPublic = true;
    auto written = backend.Core().UpdateUserData(*ticket, update);
    if (!written.Ok()) {
        failure = "the cloud copy cannot be written: " + written.GetError().name;
        return false;
    }
    return true;
}

bool CloudHolds(platform::EmbeddedBackend& backend, const std::string& pointer, const std::string& json,
                std::string& failure) {
    auto ticket = DeviceTicket(backend, failure);
    if (!ticket) return false;
    auto record = CloudRecord(backend, *ticket, failure);
    return record && Holds(*record, "the cloud copy", pointer, json, failure);
}

// Any verb other than "set" deletes; the script parser lets only "set" and "delete" through. The
// result is read from the failure text, so the caller must pass it in empty.
bool ChangePreference(const std::string& verb, const std::string& key, const std::string& value, std::string& failure) {
    platform::Preferences preferences = platform::Preferences::Open(platform::Folders::Current());
    if (verb == "set")
        preferences.SetString(key, value);
    else
        preferences.DeleteKey(key);
    if (!preferences.Save()) failure = "the preferences could not be written";
    return failure.empty();
}

bool AddOtherPlayer(platform::EmbeddedBackend& backend, const std::string& name, int64_t kills, std::string& failure) {
    backend::Service& service = backend.Core();
    // The account id is built from the name, so "Ada" logs in as "other-player-Ada". Using the
    // same name again reaches the same account and sends new kills for it instead of adding a
    // second player.
    auto login = service.LoginWithCustomId("other-player-" + name, true);
    if (!login.Ok()) {
        failure = "the other player cannot log in: " + login.GetError().name;
        return false;
    }
    const std::string& ticket = login.Value().loginTicket;
    if (auto renamed = service.UpdateDisplayName(ticket, name); !renamed.Ok()) {
        failure = "the other player cannot take the name " + name + ": " + renamed.GetError().name;
        return false;
    }
    backend::StatisticUpdate update;
    update.name = BackendManager::LD_ZOMBIE_KILL;
    update.value = kills;
    if (auto sent = service.UpdatePlayerStatistics(ticket, {update}); !sent.Ok()) {
        failure = "the other player's kills were refused: " + sent.GetError().name;
        return false;
    }
    return true;
}

}  // namespace drive
