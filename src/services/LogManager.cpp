#include "services/LogManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace {
platform::AnalyticsClient* g_client = nullptr;  // owned by the app's engine
}

void LogManager::Configure(platform::AnalyticsClient* client) {
    g_client = client;
    // The flag belongs to the client it was checked on; a new one has not been checked yet.
    ready.store(false);
}

void LogManager::Init() {
    platform::AnalyticsClient* client = g_client;
    if (!client) {
        engine::Log::Error("Analytics: no client");
        return;
    }
    // The check answers on its worker thread. There it only sets the client up and raises the
    // flag; its log lines go to the main thread, where the log's listeners live.
    engine::Engine* engine = &engine::Engine::Current();
    client->CheckDependencies([client, engine](platform::AnalyticsDependency status) {
        if (status == platform::AnalyticsDependency::Available) {
            client->SetCollectionEnabled(true);
            client->SetUserProperty("sign_up_method", "Platform");
            client->SetVisitTimeout(std::chrono::minutes(30));
            ready.store(true);
            engine->Post([] {
                engine::Log::Info("Enabling data collection.");
                engine::Log::Info("Set user properties.");
            });
        } else {
            const std::string name = platform::AnalyticsDependencyName(status);
            engine->Post([name] { engine::Log::Error("Could not resolve all analytics dependencies: {}", name); });
        }
    });
}

void LogManager::LogEvent(const std::string& eventName) {
    if (!ready.load() || !g_client) return;
    g_client->LogEvent(eventName);
    engine::Log::Info("LogEvent: {}", eventName);
}
