#pragma once
// The game's clock and speed. Every time stamp of the game (saves, timed rewards, countdowns) is
// the device's local time corrected by the measured offset to the backend's clock, so moving the
// device's date does not move the game's. Engagement time is the time spent in front of the game;
// it counts from launch or resume, never from the zero date. The state is class-level and
// survives a reload of the scene.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/DateTime.h"

struct UserData;

class GameUtil {
public:
    // ---- clock
    // Device local time plus the offset to the backend's time.
    static DateTime GetCurrentTime();
    // The time of a stored tick count, or now when it lies in the future.
    static DateTime GetPassTimeFromTick(int64_t tick);
    // "MM/dd/yyyy".
    static std::string GetDateStringFromTick(int64_t tick);

    // Server time minus the device's time; zero until the first measurement.
    static TimeSpan GetLocalTimeOffset() { return localTimeOffet; }
    static void SetLocalTimeOffset(TimeSpan offset) { localTimeOffet = offset; }
    // Sets the offset from the backend's answer, given in universal time.
    static void SetLocalTimeOffsetFromServer(DateTime serverUtc);
    // The device's universal time now, from the engine's local wall clock and the zone offset.
    static DateTime DeviceUtcNow();
    // The machine's offset of local time from universal time, now.
    static TimeSpan LocalUtcOffset();

    // ---- engagement
    // Counting starts at the first reading of the clock (launch). This restarts it from now: the
    // game controller calls it when the app resumes, so time away never counts.
    static void MarkUserEngagement();
    // Adds the time since the last mark to the player's total, moves the mark and returns the total.
    // Zero, changing nothing, without player data.
    static TimeSpan GetUserEngagementTime(UserData* userData);
    // The total in whole minutes, halves to even.
    static int GetUserEngagementTimeInMinute(UserData* userData);

    // ---- speed and pause
    // Time scale = speed; each physics step advances 0.016 s of game time.
    static void SetGameSpeed(float speed);
    // Pause: time scale and step 0. Resume: the current speed, and a step of speed x 0.01 s.
    static void SetPauseGame(bool isPause);
    static float GetCurGameSpeed() { return CurGameSpeed; }

    // ---- server time
    // Asks the backend for its time; on an answer the offset is measured and onComplete runs, on
    // failure onFail runs and the offset stays. Without a way to ask, it counts as a failure.
    using ServerTimeAnswer = std::function<void(DateTime serverUtc)>;
    using ServerTimeSource = std::function<void(ServerTimeAnswer onTime, std::function<void()> onFail)>;
    static void SetServerTimeSource(ServerTimeSource source) { serverTimeSource_ = std::move(source); }
    static void CheckLocalTimeOffset(std::function<void()> onComplete, std::function<void()> onFail);

    // ---- settings
    // The player data and its save with notice belong to the data manager, which hands them here.
    static void SetUserDataAccess(std::function<UserData*()> source, std::function<void()> saveWithNotice) {
        userDataSource_ = std::move(source);
        saveWithNotice_ = std::move(saveWithNotice);
    }
    // Each flips one setting, applies it where a running service keeps a copy, saves with notice so
    // open views refresh, and returns the new value.
    static bool ToggleMusic();
    static bool ToggleSound();
    static bool ToggleVibrate();
    static bool ToggleFx();
    // Adverts mute while a video plays; unmuting brings music back only when the player wants it.
    static void SetMuteSoundAndMusic(bool isMute);
    static void ChangeLanguage(int index);  // saving is the caller's
    static void PlaySound(const std::string& soundName, float delay = 0, float volume = 1, bool isForce = false);

    // ---- links, scene and screen
    static void Share() {}
    static void Review() { GoToStore(); }
    static void GoToStore();
    // A web address, or a page shipped with the game named by its path under the content folder.
    static bool OpenLink(const std::string& link);
    static void OpenPrivacy();
    static void OpenTOS();
    static void ResetAllGame();
    static void ReloadGame();
    static void PauseEditorForDebug() {}
    static void SetPreventScreenOff(bool isEnable);

private:
    static inline float CurGameSpeed = 1;
    static inline TimeSpan localTimeOffet{0};
    static inline std::optional<DateTime> lastUpdateUserEngagement;
    static inline int checkInternetTime = 0;  // kept for the save's shape of things; nothing reads it

    static inline ServerTimeSource serverTimeSource_;
    static inline std::function<UserData*()> userDataSource_;
    static inline std::function<void()> saveWithNotice_;
};
