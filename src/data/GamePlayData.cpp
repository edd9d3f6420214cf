/*
 * Battle-wide upgrade levels are stored under the attribute's enum name.
 */
#include "data/GamePlayData.h"

#include "data/EnumName.h"

int GamePlayData::GetCommonAttLevel(ATTRIBUTE att) { return commonAttLevel[EnumName(att)]; }
