/*
 * Walks the nested spawn tables to check them and to sum up their units, codes and durations. A
 * table asks its waves or turns, these ask their own entries, and the answers are merged on the
 * way up: codes by first appearance, counts in 64 bits and then clamped, durations by plain
 * addition. Nothing is cached, so a call walks its whole table again. The summaries do not call
 * Validate and also work on a table with gaps.
 */
#include "data/SpawnConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/ConfigHelper.h"

namespace {
// A linear search instead of a set, because the order of first appearance has to be kept.
void AddOnce(std::vector<std::string>& list, const std::string& code) {
    if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
}

void AddAllOnce(std::vector<std::string>& list, const std::vector<std::string>& codes) {
    for (const std::string& code : codes) AddOnce(list, code);
}

// Keys prefix + 1 up to prefix + the map's size, each present.
template <class Map>
bool NumberedFromOne(const Map& map, const char* prefix) {
    // Keys are unique, so finding this many numbered keys proves there are no others. With Turn1,
    // Turn2 and Turn4 the size is 3, Turn3 is missing and the check fails. An empty map passes,
    // and the order of the entries does not matter.
    const std::size_t count = map.size();
    for (std::size_t n = 1; n <= count; ++n)
        if (!map.contains(prefix + std::to_string(n))) return false;
    return true;
}

std::vector<std::string> CodesAboveZero(const OrderedMap<std::string, int>& units) {
    std::vector<std::string> codes;
    // An entry with a count of 0 or below stays in the table but does not put its code in the
    // list.
    for (const auto& [code, count] : units)
        if (count > 0) AddOnce(codes, code);
    return codes;
}

// Counts come from a downloaded document: summed wide and kept within an int.
int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Negative counts lower the total: 5 and -2 give 3.
int SumOf(const OrderedMap<std::string, int>& units) {
    int64_t total = 0;
    for (const auto& entry : units) total += entry.second;
    return ClampToInt(total);
}

// A turn sends each unit one by one, so a count beyond any real battle would only exhaust memory.
constexpr int kMaxUnitsOfAKindPerTurn = 10000;

// Only the upper bound is tested: 10000 passes, 10001 fails, and zero or negative counts pass.
bool CountsInRange(const OrderedMap<std::string, int>& units) {
    return std::all_of(units.begin(), units.end(),
                       [](const auto& entry) { return entry.second <= kMaxUnitsOfAKindPerTurn; });
}
}  // namespace

std::vector<std::string> UnitTurnFixedTimeCfg::GetListUnit() const { return CodesAboveZero(listUnit); }

int UnitTurnFixedTimeCfg::GetUnitCount() const { return SumOf(listUnit); }

bool UnitWaveFixedTimeCfg::Validate() const {
    // The numbering is checked first, and a gap fails the wave before any count is looked at.
    if (!NumberedFromOne(listTurn, ConfigHelper::TURN_PREFIX)) return false;
    return std::all_of(listTurn.begin(), listTurn.end(),
                       [](const auto& entry) { return CountsInRange(entry.second.listUnit); });
}

std::vector<std::string> UnitWaveFixedTimeCfg::GetListUnitName() const {
    std::vector<std::string> codes;
    for (const auto& entry : listTurn) AddAllOnce(codes, entry.second.GetListUnit());
    return codes;
}

float UnitWaveFixedTimeCfg::GetSpawnDuration() const {
    // For example, a wave delay of 2 with turns of 5 + 1 and 3 + 0 seconds gives 11. Turns count
    // in full even when they hold no units.
    float duration = waveStartDelay;
    for (const auto& entry : listTurn) duration += entry.second.GetSpawnDuration();
    return duration;
}

int UnitWaveFixedTimeCfg::GetUnitCount() const {
    int64_t total = 0;
    // Each turn's count is already clamped to an int, so the 64-bit total adds clamped values and
    // is then clamped once more.
    for (const auto& entry : listTurn) total += entry.second.GetUnitCount();
    return ClampToInt(total);
}

bool SpawnFixedTimeCfg::Validate() const {
    if (!NumberedFromOne(listWave, ConfigHelper::WAVE_PREFIX)) return false;
    return std::all_of(listWave.begin(), listWave.end(), [](const auto& entry) { return entry.second.Validate(); });
}

std::vector<std::string> SpawnFixedTimeCfg::GetListUnit() const {
    std::vector<std::string> codes;
    for (const auto& entry : listWave) AddAllOnce(codes, entry.second.GetListUnitName());
    return codes;
}

float SpawnFixedTimeCfg::GetSpawnTime() const {
    float time = 0;
    for (const auto& entry : listWave) time += entry.second.GetSpawnDuration();
    return time;
}

std::vector<std::string> SpawnPassiveCfg::GetListUnitName() const {
    std::vector<std::string> codes;
    // Unlike the lists built from counts, this one keeps codes whose number is 0 or below.
    for (const auto& entry : listTurn)
        for (const auto& unit : entry.second.listUnit) AddOnce(codes, unit.first);
    return codes;
}

std::vector<std::string> UnitTurnActiveCfg::GetListUnit() const { return CodesAboveZero(listUnit); }

int UnitTurnActiveCfg::GetTotalUnit() const { return SumOf(listUnit); }

std::vector<std::string> UnitWaveActiveCfg::GetListUnit() const {
    std::vector<std::string> codes;
    for (const auto& entry : listUnitTurn) AddAllOnce(codes, entry.second.GetListUnit());
    return codes;
}

int UnitWaveActiveCfg::GetTotalUnit() const {
    int64_t total = 0;
    // Adds the turns' clamped totals in 64 bits, so several large turns saturate at the int limit
    // instead of wrapping.
    for (const auto& entry : listUnitTurn) total += entry.second.GetTotalUnit();
    return ClampToInt(total);
}

std::vector<std::string> SpawnActiveCfg::GetListUnit() const {
    std::vector<std::string> codes;
    for (const auto& entry : listUnitWave) AddAllOnce(codes, entry.second.GetListUnit());
    return codes;
}

int SpawnActiveCfg::GetTotalUnit() const {
    int64_t total = 0;
    for (const auto& entry : listUnitWave) total += entry.second.GetTotalUnit();
    return ClampToInt(total);
}
