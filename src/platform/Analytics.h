#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Engine.h"

namespace platform {

// What the analytics client's start-up check found.
enum class AnalyticsDependency {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
const char* AnalyticsDependencyName(AnalyticsDependency status);

// The analytics client as the game sees it: a readiness check that answers on a worker thread,
// a few settings, and named events without parameters. A phone build fills it with its vendor's
// client; the desktop keeps everything on this machine.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    // Runs the check on a worker thread; onDone is called on that thread.
    virtual void CheckDependencies(std::function<void(AnalyticsDependency)> onDone) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Quiet time after which the next event starts a new visit.
    virtual void SetVisitTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

// The desktop's analytics: one JSON object a line in a file of the state folder, holding the time
// (UTC), the visit number and the event's name, or a user property when one is set. Nothing leaves
// the machine. When a line would take the file past maxBytes, the file becomes NAME.1 (replacing the
// older one) and a new file begins, so the two together never hold much more than twice the cap.
// The check answers Available when the folder takes a write.
class LocalAnalytics final : public AnalyticsClient, public engine::EngineService {
public:
    // nowMs: Unix milliseconds, the game's clock (a virtual one in tests and the drive tool).
    LocalAnalytics(std::filesystem::path file, std::uintmax_t maxBytes, std::function<int64_t()> nowMs);
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    void CheckDependencies(std::function<void(AnalyticsDependency)> onDone) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetVisitTimeout(std::chrono::seconds timeout) override;
    void LogEvent(const std::string& name) override;

    // Waits for a running check to finish (tests).
    void WaitForCheck();
    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path RolledFile() const;

    static constexpr std::uintmax_t kDefaultCap = 1024 * 1024;

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::function<int64_t()> nowMs_;
    std::thread checker_;
    // The check's thread writes the settings, the main thread the events; the lock keeps the file
    // and the visit whole between them.
    std::mutex mutex_;
    bool enabled_ = false;
    std::chrono::seconds visitTimeout_{30 * 60};
    int64_t lastEventMs_ = 0;
    int visit_ = 0;
};

}  // namespace platform
