/*
 * Takes a notification request through the permission checks and hands it to the platform service,
 * keeping the last known permission in `setting`. ScheduleNotifyWithSetting schedules at once,
 * gives up, or shows the confirm and goes on through RequestAuthorization and OnAccessAnswered to
 * ScheduleNotify. Only Init and OnAccessAnswered write `setting`, so it stays NotDetermined until
 * one of their answers arrives. Callbacks that need the controller hold an engine::Ref and test it
 * before use.
 */
#include "services/NotificationController.h"

#include "data/Localization.h"
#include "engine/core/Log.h"
#include "foundation/ConfirmPopup.h"
#include "rules/GamePlayUtil.h"

namespace {
// Null until Configure is called, which is why each method that fetches it through Service() tests
// it first.
platform::NotificationService* g_service = nullptr;  // owned by the app's engine

const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void NotificationController::Configure(platform::NotificationService* service) { g_service = service; }

platform::NotificationService* NotificationController::Service() const { return g_service; }

void NotificationController::Init() {
    auto* service = Service();
    if (!service) return;
    engine::Ref<NotificationController> self(this);
    service->GetSettings([self](platform::NotificationSettings settings) {
        engine::Log::Info("Notification settings: {}", settings.Describe());
        engine::Log::Info("Permission status : {}", platform::NotificationPermissionName(settings.status));
        // The answer can come after the controller is gone, so the reference is tested here; the
        // log lines above use only the settings passed in.
        if (self) self->setting = settings.status;
    });
}

void NotificationController::ScheduleNotifyWithSetting(const std::string& id, const std::string& title,
                                                       int64_t intervalTime, bool isRepeats) {
    using platform::NotificationPermission;
    engine::Log::Info("ScheduleNotifyWithSetting:{}|ID: {}|Title: {}|intervalTime: {}|isRepeats: {}",
                      platform::NotificationPermissionName(setting), id, title, intervalTime, TrueFalse(isRepeats));
    if (setting == NotificationPermission::Authorized) {
        ScheduleNotify(id, title, intervalTime, isRepeats);
        return;
    }
    // Only NotDetermined with a count of 0 goes on to the confirm. NotDetermined with a count of
    // 1, or another status that is not Authorized, drops the request. The count rises only in the
    // callback given to Show, so closing the popup without running it leaves the question open for
    // the next request.
    if (setting != NotificationPermission::NotDetermined ||
        GamePlayUtil::userData().gameStatistic.showConfirmNotiCount > 0)
        return;
    auto popup = ConfirmPopup::Instance();
    if (!popup) return;
    // The callbacks run after this call has returned, so they keep copies of the arguments, and a
    // reference to the controller instead of a bare `this`.
    engine::Ref<NotificationController> self(this);
    popup->Show(
        Localization::GetString("CONFIRM_NOTI_PERMISSION_TITLE"),
        Localization::GetString("CONFIRM_NOTI_PERMISSION_DESC"),
        [self, id, title, intervalTime, isRepeats] {
            if (!self) return;
            // Counted in memory; it reaches the file with the next save of the player data.
            auto& count = GamePlayUtil::userData().gameStatistic.showConfirmNotiCount;
            // Stops at INT32_MAX instead of stepping past it; the check before the popup only asks
            // whether the count is above zero.
            if (count < INT32_MAX) ++count;
            auto* service = self->Service();
            if (!service) return;
            // The bool in the answer is ignored: OnAccessAnswered decides by the status inside the
            // settings.
            service->RequestAuthorization(
                true, [self, id, title, intervalTime, isRepeats](bool, const platform::NotificationSettings& s) {
                    if (self) self->OnAccessAnswered(s, id, title, intervalTime, isRepeats);
                });
        },
        true, true);
}

void NotificationController::OnAccessAnswered(const platform::NotificationSettings& settings, const std::string& id,
                                              const std::string& title, int64_t intervalTime, bool isRepeats) {
    engine::Log::Info("Request for access finished.");
    engine::Log::Info("Notification access status: {}", platform::NotificationPermissionName(settings.status));
    // Must be stored before ScheduleNotify is called, because that method tests the member again
    // and would drop the request on the old NotDetermined.
    setting = settings.status;
    if (setting == platform::NotificationPermission::Authorized) ScheduleNotify(id, title, intervalTime, isRepeats);
}

void NotificationController::ScheduleNotify(const std::string& id, const std::string& title, int64_t intervalTime,
                                            bool isRepeats) {
    auto* service = Service();
    // Repeats the permission test because this method is public and can be reached without
    // ScheduleNotifyWithSetting.
    if (!service || setting != platform::NotificationPermission::Authorized) return;
    platform::NotificationRequest request{id, title, intervalTime, isRepeats};
    // Captures nothing, so the answer does not depend on the controller. A failure with an empty
    // error text leaves only the "False" line in the log.
    service->Schedule(request, [](bool ok, const std::string& error) {
        engine::Log::Info("Schedule result: {}", TrueFalse(ok));
        if (!ok && !error.empty()) engine::Log::Warning("notification not scheduled: {}", error);
    });
}

void NotificationController::RegisterNotify() {
    // Without permission the pending pair stays as it is and nothing new is scheduled.
    if (setting != platform::NotificationPermission::Authorized) return;
    engine::Log::Info("RegisterNotify");
    // The old pair is gone before the new one is scheduled, so a late cancellation can never take
    // the new pair with it.
    engine::Ref<NotificationController> self(this);
    Cancel(OneDayNotiID, [self] {
        if (!self) return;
        // Runs as the first Cancel's onDone, which is also called when the pending list could not
        // be fetched, so a failed lookup does not stop the new pair from being scheduled.
        self->Cancel(self->TwoRepeatNotiID, [self] {
            if (!self) return;
            const std::string title = Localization::GetString("SYSTEM_NOTI_COMBACK");
            self->ScheduleNotifyWithSetting(self->OneDayNotiID, title, kOneDaySeconds, false);
            self->ScheduleNotifyWithSetting(self->TwoRepeatNotiID, title, kTwoDaysSeconds, true);
        });
    });
}

// Looks the identifier up in the service's pending list and cancels only what is found there.
// onDone runs after a match, after no match and after a failed fetch, but not when there is no
// service. The callback captures the service pointer and not the controller.
void NotificationController::Cancel(const std::string& id, std::function<void()> onDone) {
    auto* service = Service();
    if (!service) return;
    service->GetPending(
        [service, id, onDone = std::move(onDone)](const std::optional<std::vector<platform::NotificationRequest>>& list,
                                                  const std::string& error) {
            if (!list) {
                engine::Log::Warning("Request for fetch scheduled notifications failed with error. Error: {}", error);
            } else {
                engine::Log::Info("Scheduled notifications: {}", list->size());
                std::vector<std::string> matching;
                for (const auto& n : *list) {
                    engine::Log::Info("Scheduled: {} {} every {} s{}", n.id, n.title, n.intervalSeconds,
                                      n.repeats ? ", repeating" : "");
                    // Each match is added, so two pending entries with the same identifier put it
                    // in the list twice.
                    if (n.id == id) matching.push_back(n.id);
                }
                if (!matching.empty()) service->Cancel(matching);
            }
            if (onDone) onDone();
        });
}

// Leaves `setting` unchanged, so an answer given here does not by itself let ScheduleNotify
// through.
void NotificationController::RequestPermission() {
    auto* service = Service();
    if (!service) return;
    service->RequestAuthorization(true, [](bool granted, const platform::NotificationSettings& s) {
        engine::Log::Info("Notification permission {}: {}", granted ? "granted" : "refused", s.Describe());
    });
}
