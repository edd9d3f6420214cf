#pragma once
// The spawn tables of the configuration: numbered waves ("Wave1", "Wave2", ...) of numbered turns
// ("Turn1", ...), each turn a bag of enemy codes and counts spread over a time. Wave n is level n.
// Besides the stored shapes they answer what the spawners and the pool set-up ask of them: whether
// the numbering is whole, which enemy codes they use, how many units and how long.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "data/OrderedMap.h"

struct UnitTurnFixedTimeCfg {
    OrderedMap<std::string, int> listUnit;  // enemy code to count
    float spawnTime = 0;                    // seconds over which the turn's units are spread
    float turnStartDelay = 0;

    // The codes with a count above 0, each once, in table order.
    std::vector<std::string> GetListUnit() const;
    float GetSpawnDuration() const { return spawnTime + turnStartDelay; }
    // The plain sum of the counts, those of 0 or below included.
    int GetUnitCount() const;
};
BOOST_DESCRIBE_STRUCT(UnitTurnFixedTimeCfg, (), (listUnit, spawnTime, turnStartDelay))

struct UnitWaveFixedTimeCfg {
    OrderedMap<std::string, UnitTurnFixedTimeCfg> listTurn;
    float waveStartDelay = 0;

    // "Turn1" up to "Turn" + the number of turns all present.
    bool Validate() const;
    std::vector<std::string> GetListUnitName() const;
    // The start delay and every turn's spawn time and start delay: the wave's length when every
    // turn has units and nothing pauses it.
    float GetSpawnDuration() const;
    int GetUnitCount() const;
};
BOOST_DESCRIBE_STRUCT(UnitWaveFixedTimeCfg, (), (listTurn, waveStartDelay))

struct SpawnFixedTimeCfg {
    OrderedMap<std::string, UnitWaveFixedTimeCfg> listWave;

    // "Wave1" up to "Wave" + the number of waves all present, and each wave whole. Keys numbered
    // from 0 or with a leading zero leave a gap, so they fail.
    bool Validate() const;
    // Every code of the table once, in order of first appearance: the enemy pools to make.
    std::vector<std::string> GetListUnit() const;
    float GetSpawnTime() const;
};
BOOST_DESCRIBE_STRUCT(SpawnFixedTimeCfg, (), (listWave))

// The endless weighted table that no battle uses any more; kept so old documents still read.
struct UnitTurnPassiveCfg {
    OrderedMap<std::string, int> listUnit;  // enemy code to weight
    float minInterval = 0;
    float maxInterval = 0;
    float turnStartDelay = 0;
};
BOOST_DESCRIBE_STRUCT(UnitTurnPassiveCfg, (), (listUnit, minInterval, maxInterval, turnStartDelay))

struct SpawnPassiveCfg {
    OrderedMap<std::string, UnitTurnPassiveCfg> listTurn;

    // Every code of every turn once, weights ignored.
    std::vector<std::string> GetListUnitName() const;
};
BOOST_DESCRIBE_STRUCT(SpawnPassiveCfg, (), (listTurn))

// The turn-by-turn table with random intervals; no configuration field holds one.
struct UnitTurnActiveCfg {
    OrderedMap<std::string, int> listUnit;  // enemy code to count
    float minInterval = 0;
    float maxInterval = 0;
    float turnStartDelay = 0;

    std::vector<std::string> GetListUnit() const;
    int GetTotalUnit() const;
};
BOOST_DESCRIBE_STRUCT(UnitTurnActiveCfg, (), (listUnit, minInterval, maxInterval, turnStartDelay))

struct UnitWaveActiveCfg {
    OrderedMap<std::string, UnitTurnActiveCfg> listUnitTurn;

    std::vector<std::string> GetListUnit() const;
    int GetTotalUnit() const;
};
BOOST_DESCRIBE_STRUCT(UnitWaveActiveCfg, (), (listUnitTurn))

struct SpawnActiveCfg {
    int startCoin = 0;
    OrderedMap<std::string, UnitWaveActiveCfg> listUnitWave;
    int loopWave = 0;  // how many of the last waves repeat past the end

    std::vector<std::string> GetListUnit() const;
    int GetTotalUnit() const;
};
BOOST_DESCRIBE_STRUCT(SpawnActiveCfg, (), (startCoin, listUnitWave, loopWave))
