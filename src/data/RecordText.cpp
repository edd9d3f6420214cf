/*
 * Generates the compiled bodies of the two text conversions for a fixed list of record types, so
 * the JSON library can stay out of code that merely calls them; a further type needs its own
 * instantiation.
 */
#include "data/RecordText.h"

#include "data/BackendRecords.h"
#include "data/GameConfig.h"
#include "data/GamePlayData.h"
#include "data/UserData.h"

// The records the game stores or exchanges, compiled here once.
#define TILVARO_STORED_RECORD(T)                         \
    template std::string RecordToText<T>(const T& data); \
    template T RecordFromText<T>(std::string_view text);

TILVARO_STORED_RECORD(UserData)
TILVARO_STORED_RECORD(GameConfig)
TILVARO_STORED_RECORD(GamePlayConfig)
TILVARO_STORED_RECORD(SpawnFixedTimeCfg)
TILVARO_STORED_RECORD(GamePlayData)
TILVARO_STORED_RECORD(UserExtraData)
TILVARO_STORED_RECORD(UserPublicData)
TILVARO_STORED_RECORD(LeaderBoardItemData)
TILVARO_STORED_RECORD(StringDataHolder)
