/*
 * Appends events and user properties to a local file and numbers visits by the quiet time between
 * events. Collection starts switched off, so both are dropped until SetCollectionEnabled(true).
 * The setters and LogEvent share one mutex, and Append relies on its caller holding it; the clock
 * function runs under that lock too, so it must not call back into this object. The readiness
 * check has its own thread, joined before another check starts and before the object goes.
 */
#include "platform/Analytics.h"

#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/assets/Json.h"

namespace platform {

const char* AnalyticsDependencyName(AnalyticsDependency status) {
    switch (status) {
        case AnalyticsDependency::Available:
            return "Available";
        case AnalyticsDependency::UnavailableDisabled:
            return "UnavailableDisabled";
        case AnalyticsDependency::UnavailableInvalid:
            return "UnavailableInvalid";
        case AnalyticsDependency::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependency::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

namespace {
// Names come from the game, but a continue popup's text could be long: keep every line small.
constexpr std::size_t kMaxNameBytes = 256;

std::string UtcStamp(int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    // 1500 ms gives 1970-01-01T00:00:01.500Z; strftime has no fractions, so the milliseconds are
    // added here.
    std::snprintf(out, sizeof out, "%s.%03dZ", text, static_cast<int>(ms % 1000 < 0 ? 0 : ms % 1000));
    return out;
}

std::string Line(const engine::Json& j) {
    // Cutting a name at 256 bytes can split a UTF-8 character; the replace handler substitutes the
    // broken bytes where the default one would throw.
    return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + "\n";
}
}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::uintmax_t maxBytes, std::function<int64_t()> nowMs)
    : file_(std::move(file)), maxBytes_(maxBytes), nowMs_(std::move(nowMs)) {}

LocalAnalytics::~LocalAnalytics() { WaitForCheck(); }

void LocalAnalytics::WaitForCheck() {
    if (checker_.joinable()) checker_.join();
}

std::filesystem::path LocalAnalytics::RolledFile() const {
    std::filesystem::path rolled = file_;
    rolled += ".1";
    return rolled;
}

void LocalAnalytics::CheckDependencies(std::function<void(AnalyticsDependency)> onDone) {
    // Assigning to a thread that is still joinable ends the program. onDone must not start or wait
    // for a check itself, since it runs on the very thread that would be joined.
    WaitForCheck();
    checker_ = std::thread([this, onDone = std::move(onDone)] {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        // Append mode creates a missing file and leaves the lines of an existing one alone.
        std::ofstream probe(file_, std::ios::app | std::ios::binary);
        const AnalyticsDependency status =
            probe.good() ? AnalyticsDependency::Available : AnalyticsDependency::UnavailableMissing;
        probe.close();
        if (onDone) onDone(status);
    });
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    engine::Json j;
    j["time"] = UtcStamp(nowMs_());
    j["property"] = name.substr(0, kMaxNameBytes);
    j["value"] = value.substr(0, kMaxNameBytes);
    Append(Line(j));
}

void LocalAnalytics::SetVisitTimeout(std::chrono::seconds timeout) {
    std::lock_guard lock(mutex_);
    visitTimeout_ = timeout;
}

void LocalAnalytics::LogEvent(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    const int64_t now = nowMs_();
    // The first event of a run opens visit 1. With the default 30 minutes the limit is 1,800,000
    // ms since the last event, and a gap of exactly that length already opens a new visit.
    if (visit_ == 0 || now - lastEventMs_ >= visitTimeout_.count() * 1000) ++visit_;
    lastEventMs_ = now;
    engine::Json j;
    j["time"] = UtcStamp(now);
    j["visit"] = visit_;
    j["name"] = name.substr(0, kMaxNameBytes);
    Append(Line(j));
}

void LocalAnalytics::Append(const std::string& line) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    // A missing file sets ec and skips the roll. With a cap of 1000, a file of 900 bytes still
    // takes a line of 100, while a line of 101 rolls it first. An empty file is not rolled, so a
    // line longer than the cap is still written.
    if (!ec && size > 0 && size + line.size() > maxBytes_) {
        // Rolling: the full file is kept as the older one and the newest lines start afresh.
        std::filesystem::rename(file_, RolledFile(), ec);
        // If the full file cannot be renamed it is dropped, to keep to the cap.
        if (ec) std::filesystem::remove(file_, ec);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
}

}  // namespace platform
