#pragma once
// Named analytics events without parameters. The client is started once at boot (only when the
// device is online then); its readiness check finishes on a worker thread and sets a class-level
// flag. Events logged before that, or in a run where the check failed, are dropped: nothing is
// queued or retried.
#include <atomic>
#include <string>

#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"

namespace platform {
class AnalyticsClient;
}

class LogManager : public MonoSingleton<LogManager> {
public:
    // The client the manager talks to; the app sets it before the main scene is made.
    static void Configure(platform::AnalyticsClient* client);

    static void Describe(engine::Fields<LogManager>&) {}

    // Boot, once, online only: starts the client's dependency check.
    void Init();
    // Sends the event when the client is ready; otherwise the event is lost.
    static void LogEvent(const std::string& eventName);

    static bool IsReady() { return ready.load(); }

private:
    // Set once the client is usable; never cleared, also across a reload of the scene.
    static inline std::atomic<bool> ready{false};
};
