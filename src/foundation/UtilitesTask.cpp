/*
 * Answers both checks from local sources, the platform's reachability state and the engine's wall
 * clock, and logs each answer.
 */
#include "foundation/UtilitesTask.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Reachability.h"

const DateTime UtilitesTask::AnchorDay = DateTime::FromDate(1970, 1, 1);

bool UtilitesTask::IsHasInternet() {
    const bool reachable = platform::Reachability::IsReachable();
    if (reachable)
        engine::Log::Info("Internet connection ok.");
    else
        engine::Log::Info("Internet connection error.");
    return reachable;
}

int64_t UtilitesTask::GetTotalDay() {
    // Without a running engine the anchor stands in for now, so the result is 0.
    const DateTime now(engine::Engine::HasCurrent() ? engine::Engine::Current().WallTicks() : AnchorDay.Ticks());
    // Integer division drops the part day: 36 hours after the anchor give 1, and 12 hours before
    // it give 0.
    const int64_t days = (now - AnchorDay).count() / DateTime::kTicksPerDay;
    const int64_t total = days < 0 ? -days : days;
    engine::Log::Info("Total day: {}", total);
    return total;
}
