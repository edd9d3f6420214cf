#pragma once
// The game's local notifications: the two come-back reminders, the free-gem and full-idle-reward
// notices and the debug popup's test notice. Before the service's own permission request the
// player is asked with the game's confirm, until they have accepted it once; after that only the
// service's answer counts. Scheduling without permission does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"
#include "platform/Notifications.h"

class NotificationController : public MonoSingleton<NotificationController> {
public:
    // The service the controller talks to; the app sets it before the main scene is made.
    static void Configure(platform::NotificationService* service);

    static void Describe(engine::Fields<NotificationController>&) {}

    // Boot, once: reads the service's settings; the boot does not wait for the answer.
    void Init();
    // The entry point of every caller: the permission flow, then the schedule.
    void ScheduleNotifyWithSetting(const std::string& id, const std::string& title, int64_t intervalTime,
                                   bool isRepeats);
    // Schedules at once when permitted; otherwise nothing.
    void ScheduleNotify(const std::string& id, const std::string& title, int64_t intervalTime, bool isRepeats);
    // After a platform sign-in: moves the come-back pair to one and two days from now.
    void RegisterNotify();
    // Cancels every scheduled notification with this identifier; onDone runs once that is done.
    void Cancel(const std::string& id, std::function<void()> onDone = {});
    // The service's own request, outside the game's confirm; only logs what it answers.
    void RequestPermission();

    platform::NotificationPermission Setting() const { return setting; }

    const std::string OneDayNotiID = "296969";
    const std::string TwoRepeatNotiID = "286868";
    const std::string storeNotify = "291919";
    const std::string idleNotify = "232536";
    const std::string testNotify = "288888";

    static constexpr int64_t kOneDaySeconds = 86400;
    static constexpr int64_t kTwoDaysSeconds = 172800;

private:
    platform::NotificationService* Service() const;
    void OnAccessAnswered(const platform::NotificationSettings& settings, const std::string& id,
                          const std::string& title, int64_t intervalTime, bool isRepeats);

    platform::NotificationPermission setting = platform::NotificationPermission::NotDetermined;
};

// The local services' managers and their bindings to the boot and the rules.
void RegisterLocalServiceComponents();
