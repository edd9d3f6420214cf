/*
 * Keeps a list of timed notices, with a copy on disk, and shows them on the desktop when they fall
 * due. Schedule, Cancel, RequestAuthorization and ShowDue change the list or the permission in
 * memory and then have Store rewrite the whole file, which Load reads back in the constructor.
 * There is no timer here: a notice appears only when ShowDue is called at or after its time.
 * Titles go to shower_, by default a DesktopNoticeDisplay, whose own thread talks to libnotify so
 * that a slow notification service does not hold up the caller. Callbacks are posted through the
 * engine, not called directly.
 */
#include "platform/Notifications.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "platform/SecureFile.h"

namespace platform {

// These names are also what Store writes and PermissionFromName reads back, so renaming one makes
// files that hold it unreadable to Load.
const char* NotificationPermissionName(NotificationPermission status) {
    switch (status) {
        case NotificationPermission::NotDetermined:
            return "NotDetermined";
        case NotificationPermission::Denied:
            return "Denied";
        case NotificationPermission::Authorized:
            return "Authorized";
        case NotificationPermission::Provisional:
            return "Provisional";
    }
    return "NotDetermined";
}

std::string NotificationSettings::Describe() const {
    auto word = [](bool on) { return on ? "Enabled" : "Disabled"; };
    return std::string("AuthorizationStatus: ") + NotificationPermissionName(status) + ", Alert: " + word(alert) +
           ", Badge: " + word(badge) + ", Sound: " + word(sound);
}

// ---- desktop notices

DesktopNoticeDisplay::DesktopNoticeDisplay(engine::Engine& engine) : engine_(engine) {
    thread_ = std::thread([this] { Run(); });
}

// Notices still queued are dropped; one being shown is finished first, since join waits for it.
DesktopNoticeDisplay::~DesktopNoticeDisplay() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void DesktopNoticeDisplay::Show(const std::string& title) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(title);
    }
    wake_.notify_all();
}

// The libnotify calls are all made on this thread, from notify_init to notify_uninit. The set-up
// waits for the first notice and, if it fails, is tried again with the next.
void DesktopNoticeDisplay::Run() {
    bool started = false;
    for (;;) {
        std::string title;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            title = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!started) started = notify_init("Tilvaro");
        std::string problem;
        if (!started) {
            problem = "the notification library did not start";
        } else {
            NotifyNotification* notice = notify_notification_new(title.c_str(), nullptr, nullptr);
            GError* error = nullptr;
            if (!notify_notification_show(notice, &error)) {
                problem = error && error->message ? error->message : "no notification service answered";
                if (error) g_error_free(error);
            }
            g_object_unref(G_OBJECT(notice));
        }
        // Logged on the main thread, where the log's listeners live.
        if (!problem.empty())
            engine_.Post(
                [title, problem] { engine::Log::Warning("desktop notice \"{}\" not shown: {}", title, problem); });
    }
    if (started) notify_uninit();
}

// ---- the service

namespace {
constexpr int kFileVersion = 1;

std::optional<NotificationPermission> PermissionFromName(const std::string& name) {
    for (auto p : {NotificationPermission::NotDetermined, NotificationPermission::Denied,
                   NotificationPermission::Authorized, NotificationPermission::Provisional})
        if (name == NotificationPermissionName(p)) return p;
    return std::nullopt;
}

// The next due time after now for a request that fell due at dueMs.
int64_t NextDue(int64_t dueMs, int64_t intervalMs, int64_t nowMs) {
    if (dueMs > nowMs) return dueMs;
    // Whole intervals missed, plus one. With dueMs 1000, intervalMs 500 and nowMs 2200 this is
    // 1200 / 500 + 1 = 3, so the next time is 2500; at nowMs 1000 it is 1500, still later than
    // now. intervalMs must not be 0, which Load and Schedule ensure by refusing intervals under a
    // second.
    const int64_t behind = (nowMs - dueMs) / intervalMs + 1;
    return dueMs + behind * intervalMs;
}
}  // namespace

DesktopNotifications::DesktopNotifications(engine::Engine& engine, std::filesystem::path file,
                                           std::filesystem::path damagedFolder, std::function<int64_t()> nowMs,
                                           Shower shower)
    : engine_(engine), file_(std::move(file)), nowMs_(std::move(nowMs)), shower_(std::move(shower)) {
    // The display, with its thread, is made only when no shower is passed in; the lambda's plain
    // pointer is to the display this object owns.
    if (!shower_) {
        display_ = std::make_unique<DesktopNoticeDisplay>(engine_);
        shower_ = [d = display_.get()](const std::string& title) { d->Show(title); };
    }
    Load(damagedFolder);
}

DesktopNotifications::~DesktopNotifications() = default;

// All or nothing: entries go into a local list first, and one bad entry sets the whole file aside
// and leaves permission_ and entries_ as they were. A missing file is normal and changes nothing.
void DesktopNotifications::Load(const std::filesystem::path& damagedFolder) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string why;
    const auto text = SecureFile::ReadAll(file_, &why);
    std::optional<engine::Json> json;
    if (text) json = engine::ParseJson(*text, &why);
    bool good = json && json->is_object() && json->value("version", 0) == kFileVersion;
    std::vector<Entry> loaded;
    NotificationPermission permission = NotificationPermission::NotDetermined;
    if (good) {
        const auto p = PermissionFromName(json->value("permission", std::string()));
        good = p.has_value();
        if (p) permission = *p;
        const auto it = json->find("scheduled");
        good = good && it != json->end() && it->is_array();
        if (good)
            for (const auto& e : *it) {
                if (!e.is_object()) {
                    good = false;
                    break;
                }
                // A missing key reads as null, which fails the type checks below just as a wrong
                // type does.
                const auto interval = e.value("interval", engine::Json()), due = e.value("due", engine::Json());
                if (!e.value("id", engine::Json()).is_string() || !e.value("title", engine::Json()).is_string() ||
                    !interval.is_number_integer() || !due.is_number_integer() ||
                    !e.value("repeats", engine::Json()).is_boolean()) {
                    good = false;
                    break;
                }
                Entry entry;
                entry.request.id = e["id"].get<std::string>();
                entry.request.title = e["title"].get<std::string>();
                entry.request.intervalSeconds = interval.get<int64_t>();
                entry.request.repeats = e["repeats"].get<bool>();
                entry.dueMs = due.get<int64_t>();
                // The same limits as in Schedule; the lower one keeps NextDue from dividing by
                // zero.
                if (entry.request.intervalSeconds < 1 || entry.request.intervalSeconds > kMaxIntervalSeconds) {
                    good = false;
                    break;
                }
                loaded.push_back(std::move(entry));
            }
    }
    if (!good) {
        const auto where = SecureFile::SetAside(file_, damagedFolder);
        engine::Log::Warning("scheduled notices unreadable ({}), set aside as {}", why.empty() ? "bad content" : why,
                             where ? where->string() : std::string("nothing"));
        return;
    }
    permission_ = permission;
    // What fell due while the game was closed is not shown late.
    const int64_t now = nowMs_();
    for (auto& e : loaded) {
        if (e.dueMs > now) {
            entries_.push_back(std::move(e));
        } else if (e.request.repeats) {
            e.dueMs = NextDue(e.dueMs, e.request.intervalSeconds * 1000, now);
            entries_.push_back(std::move(e));
        }
    }
    // Written only when overdue single notices were dropped. A repeating one that merely moved
    // needs no write: the next load reaches the same series from its old time.
    if (entries_.size() != loaded.size()) Store();
}

void DesktopNotifications::Store() {
    engine::Json j;
    j["version"] = kFileVersion;
    j["permission"] = NotificationPermissionName(permission_);
    j["scheduled"] = engine::Json::array();
    for (const auto& e : entries_) {
        engine::Json one;
        one["id"] = e.request.id;
        one["title"] = e.request.title;
        one["interval"] = e.request.intervalSeconds;
        one["repeats"] = e.request.repeats;
        one["due"] = e.dueMs;
        j["scheduled"].push_back(std::move(one));
    }
    std::string why;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them. A failed
    // write is only logged, and the list in memory stays in use.
    if (!SecureFile::WriteAtomic(file_, j.dump(1, '\t', false, engine::Json::error_handler_t::replace), &why))
        engine::Log::Warning("scheduled notices not stored: {}", why);
}

NotificationSettings DesktopNotifications::Settings() const {
    NotificationSettings s;
    s.status = permission_;
    // Provisional counts as off here: only Authorized turns the three on.
    s.alert = s.badge = s.sound = permission_ == NotificationPermission::Authorized;
    return s;
}

void DesktopNotifications::GetSettings(std::function<void(NotificationSettings)> onDone) {
    engine_.Post([onDone = std::move(onDone), s = Settings()] {
        if (onDone) onDone(s);
    });
}

// No question is put to the player: the first call turns NotDetermined into Authorized and stores
// it. Other states stay as they are, and the callback gets true only for Authorized.
void DesktopNotifications::RequestAuthorization(bool, std::function<void(bool, const NotificationSettings&)> onDone) {
    // Asked once: a player who has answered is not asked again, as on a phone.
    if (permission_ == NotificationPermission::NotDetermined) {
        permission_ = NotificationPermission::Authorized;
        Store();
    }
    engine_.Post([onDone = std::move(onDone), s = Settings()] {
        if (onDone) onDone(s.status == NotificationPermission::Authorized, s);
    });
}

void DesktopNotifications::Schedule(const NotificationRequest& request,
                                    std::function<void(bool, const std::string&)> onDone) {
    std::string error;
    if (request.id.empty())
        error = "a notification needs an identifier";
    else if (request.intervalSeconds < 1 || request.intervalSeconds > kMaxIntervalSeconds)
        error = "the interval must be from 1 second to a year";
    if (error.empty()) {
        // Scheduling an id again replaces the old notice and starts its time anew. An interval of
        // 60 with the clock at 5000 falls due at 65000.
        std::erase_if(entries_, [&](const Entry& e) { return e.request.id == request.id; });
        entries_.push_back({request, nowMs_() + request.intervalSeconds * 1000});
        Store();
    }
    engine_.Post([onDone = std::move(onDone), error] {
        if (onDone) onDone(error.empty(), error);
    });
}

void DesktopNotifications::GetPending(
    std::function<void(const std::optional<std::vector<NotificationRequest>>&, const std::string&)> onDone) {
    std::vector<NotificationRequest> list;
    for (const auto& e : entries_) list.push_back(e.request);
    // The list is a copy made at the call; here it is present and the error empty every time.
    engine_.Post([onDone = std::move(onDone), list = std::move(list)] {
        if (onDone) onDone(list, std::string());
    });
}

void DesktopNotifications::Cancel(const std::vector<std::string>& ids) {
    // Ids that match nothing are ignored, and the file is written only if something was removed.
    const auto removed = std::erase_if(
        entries_, [&](const Entry& e) { return std::find(ids.begin(), ids.end(), e.request.id) != ids.end(); });
    if (removed) Store();
}

void DesktopNotifications::ShowDue() {
    if (entries_.empty()) return;
    const int64_t now = nowMs_();
    bool changed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->dueMs > now) {
            ++it;
            continue;
        }
        engine::Log::Info("desktop notice due: {} \"{}\"", it->request.id, it->request.title);
        // The shower must not call Schedule or Cancel on this object, as both change entries_
        // while the loop's iterator points into it.
        shower_(it->request.title);
        changed = true;
        if (it->request.repeats) {
            // However many intervals have passed, the notice is shown once and then moved past
            // now.
            it->dueMs = NextDue(it->dueMs, it->request.intervalSeconds * 1000, now);
            ++it;
        } else {
            it = entries_.erase(it);
        }
    }
    if (changed) Store();
}

}  // namespace platform
