/*
 * Reads the wall clock, corrects it by the measured server offset, and drives the engine's time
 * scale and physics step. The corrected time feeds the engagement count, whose mark is set by the
 * first clock reading and moved on at each tally. The offset is measured against the uncorrected
 * device clock, while speed and pause share one remembered speed.
 */
#include "data/GameUtil.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "data/UserData.h"
#include "engine/core/Engine.h"
#include "foundation/SafeMath.h"

namespace {
int64_t WallTicks() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().WallTicks();
    // Records can be made before the engine runs (tools, some tests); they read the system clock.
    static engine::SystemClock clock;
    return clock.WallTicks();
}
}  // namespace

DateTime GameUtil::GetCurrentTime() {
    const DateTime now = DateTime(WallTicks()) + localTimeOffet;
    // The boot reads the clock first thing, so this is launch: engagement counts from here.
    if (!lastUpdateUserEngagement) lastUpdateUserEngagement = now;
    return now;
}

DateTime GameUtil::GetPassTimeFromTick(int64_t tick) {
    const DateTime now = GetCurrentTime();
    const DateTime then(tick);
    // Capping at now keeps an elapsed time worked out from the stamp from going negative.
    return then > now ? now : then;
}

std::string GameUtil::GetDateStringFromTick(int64_t tick) { return DateTime(tick).DateText(); }

TimeSpan GameUtil::LocalUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff includes daylight saving, so the offset is read afresh on each call.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond);
}

DateTime GameUtil::DeviceUtcNow() { return DateTime(WallTicks()) - LocalUtcOffset(); }

// Measured without the old offset, so a repeated call replaces it instead of adding to it: server
// 08:05 against device 08:00 gives +5 minutes.
void GameUtil::SetLocalTimeOffsetFromServer(DateTime serverUtc) { localTimeOffet = serverUtc - DeviceUtcNow(); }

void GameUtil::MarkUserEngagement() { lastUpdateUserEngagement = GetCurrentTime(); }

TimeSpan GameUtil::GetUserEngagementTime(UserData* userData) {
    if (!userData) return TimeSpan(0);
    const DateTime now = GetCurrentTime();
    // A clock set back must not take time away from the player.
    const int64_t elapsed =
        lastUpdateUserEngagement ? std::max<int64_t>(0, (now - *lastUpdateUserEngagement).count()) : 0;
    lastUpdateUserEngagement = now;
    int64_t& total = userData->gameStatistic.userEngagementTime;
    total = SafeMath::Add(total, elapsed);
    return TimeSpan(total);
}

// Not a plain read: it also tallies the time since the last mark. Totals of 2.5 and 3.5 minutes
// give 2 and 4.
int GameUtil::GetUserEngagementTimeInMinute(UserData* userData) {
    const double minutes =
        static_cast<double>(GetUserEngagementTime(userData).count()) / static_cast<double>(DateTime::kTicksPerMinute);
    return static_cast<int>(std::nearbyint(minutes));
}

void GameUtil::SetGameSpeed(float speed) {
    // Kept even with no engine, since SetPauseGame reads it on resume.
    CurGameSpeed = speed;
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& e = engine::Engine::Current();
    e.SetTimeScale(speed);
    e.SetFixedStep(0.016f);
}

void GameUtil::SetPauseGame(bool isPause) {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& e = engine::Engine::Current();
    e.SetTimeScale(isPause ? 0.f : CurGameSpeed);
    e.SetFixedStep(isPause ? 0.f : CurGameSpeed * 0.01f);
}
