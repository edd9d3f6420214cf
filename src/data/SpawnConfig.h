#pragma once
// The spawn tables of the configuration: numbered waves ("Wave1", "Wave2", ...) of numbered turns
// ("Turn1", ...), each turn a bag of enemy codes and counts spread over a time. Wave n is level n.
// These are the stored shapes only; the spawner owns what is done with them.
#include <boost/describe/class.hpp>

#include <string>

#include "data/OrderedMap.h"

struct UnitTurnFixedTimeCfg {
    OrderedMap<std::string, int> listUnit;  // enemy code to count
    float spawnTime = 0;                    // seconds over which the turn's units are spread
    float turnStartDelay = 0;
};
BOOST_DESCRIBE_STRUCT(UnitTurnFixedTimeCfg, (), (listUnit, spawnTime, turnStartDelay))

struct UnitWaveFixedTimeCfg {
    OrderedMap<std::string, UnitTurnFixedTimeCfg> listTurn;
    float waveStartDelay = 0;
};
BOOST_DESCRIBE_STRUCT(UnitWaveFixedTimeCfg, (), (listTurn, waveStartDelay))

struct SpawnFixedTimeCfg {
    OrderedMap<std::string, UnitWaveFixedTimeCfg> listWave;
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
};
BOOST_DESCRIBE_STRUCT(SpawnPassiveCfg, (), (listTurn))
