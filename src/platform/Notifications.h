#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace platform {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };
const char* NotificationPermissionName(NotificationPermission status);

// What the service last reported of the player's permission.
struct NotificationSettings {
    NotificationPermission status = NotificationPermission::NotDetermined;
    bool alert = false, badge = false, sound = false;
    std::string Describe() const;
};

// One local notification: an identifier, a title, and a trigger that many seconds after it is
// scheduled, once or again and again.
struct NotificationRequest {
    std::string id;
    std::string title;
    int64_t intervalSeconds = 0;
    bool repeats = false;
};

// The local notification service as the game sees it. Every answer comes on the main thread at
// the start of a later frame; the changes themselves (schedule, cancel) take effect in call order.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void GetSettings(std::function<void(NotificationSettings)> onDone) = 0;
    // Asks for alerts, badges and sounds; explanationFirst shows the service's own explanation.
    virtual void RequestAuthorization(bool explanationFirst,
                                      std::function<void(bool granted, const NotificationSettings&)> onDone) = 0;
    // A request with the identifier of a scheduled one replaces it.
    virtual void Schedule(const NotificationRequest& request,
                          std::function<void(bool ok, const std::string& error)> onDone) = 0;
    // The scheduled requests, or nothing and an error.
    virtual void GetPending(
        std::function<void(const std::optional<std::vector<NotificationRequest>>&, const std::string& error)>
            onDone) = 0;
    virtual void Cancel(const std::vector<std::string>& ids) = 0;
};

// Shows desktop notices through the desktop's notification daemon, on a thread of its own so a
// slow or missing daemon never holds up a frame. With no daemon the failure is logged and the
// game goes on.
class DesktopNoticeDisplay {
public:
    explicit DesktopNoticeDisplay(engine::Engine& engine);
    ~DesktopNoticeDisplay();
    DesktopNoticeDisplay(const DesktopNoticeDisplay&) = delete;
    DesktopNoticeDisplay& operator=(const DesktopNoticeDisplay&) = delete;
    void Show(const std::string& title);

private:
    void Run();
    engine::Engine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

// The desktop's notification service. The schedule and the player's answer live in one file of
// the state folder, replaced whole at every change, so due times survive a restart. Each frame
// the due requests are shown (while the game runs) and a repeating one moves on by its interval.
// A request that fell due while the game was closed is not shown late: a reminder to come back
// means nothing to a player who has just come back. Such a one-off request is dropped, a repeating
// one moves to its next due time.
//
// There is no system prompt on the desktop: the player's yes in the game's own confirm is the
// answer, so a request for permission is granted and remembered.
class DesktopNotifications final : public NotificationService, public engine::EngineService {
public:
    // Shows one notice; the default is the desktop's daemon.
    using Shower = std::function<void(const std::string& title)>;
    // nowMs: Unix milliseconds, the game's clock (a virtual one in tests and the drive tool).
    DesktopNotifications(engine::Engine& engine, std::filesystem::path file, std::filesystem::path damagedFolder,
                         std::function<int64_t()> nowMs, Shower shower = {});
    ~DesktopNotifications() override;

    void GetSettings(std::function<void(NotificationSettings)> onDone) override;
    void RequestAuthorization(bool explanationFirst,
                              std::function<void(bool granted, const NotificationSettings&)> onDone) override;
    void Schedule(const NotificationRequest& request,
                  std::function<void(bool ok, const std::string& error)> onDone) override;
    void GetPending(std::function<void(const std::optional<std::vector<NotificationRequest>>&, const std::string&)>
                        onDone) override;
    void Cancel(const std::vector<std::string>& ids) override;

    // Shows whatever is due now.
    void Animate(const engine::Time&) override { ShowDue(); }
    void ShowDue();

    // The longest interval taken: a year, far below any overflow of the due time.
    static constexpr int64_t kMaxIntervalSeconds = 366LL * 24 * 3600;

    struct Entry {
        NotificationRequest request;
        int64_t dueMs = 0;
    };
    const std::vector<Entry>& Entries() const { return entries_; }
    NotificationPermission Permission() const { return permission_; }

private:
    void Load(const std::filesystem::path& damagedFolder);
    void Store();
    NotificationSettings Settings() const;

    engine::Engine& engine_;
    std::filesystem::path file_;
    std::function<int64_t()> nowMs_;
    Shower shower_;
    std::unique_ptr<DesktopNoticeDisplay> display_;
    NotificationPermission permission_ = NotificationPermission::NotDetermined;
    std::vector<Entry> entries_;
};

}  // namespace platform
