#pragma once
// Records exchanged with the backend that never enter the save.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "data/RewardConfig.h"

struct AdjustPlayerData {
    RewardConfig resourceAsset;
    std::vector<std::string> productList;
};
BOOST_DESCRIBE_STRUCT(AdjustPlayerData, (), (resourceAsset, productList))

// Read with the player data; the game does not apply it.
struct UserExtraData {
    std::string id;
    RewardConfig giftReward;
    AdjustPlayerData adjustPlayerData;
};
BOOST_DESCRIBE_STRUCT(UserExtraData, (), (id, giftReward, adjustPlayerData))

// The public profile; made empty when missing, never sent or stored.
struct UserPublicData {
    std::string id;
    std::string disPlayName;
    float atk = 0;
    float atkSpeed = 0;
    float hp = 0;
    std::vector<std::string> equippedDecoAssets;
};
BOOST_DESCRIBE_STRUCT(UserPublicData, (), (id, disPlayName, atk, atkSpeed, hp, equippedDecoAssets))

// A version and a text: a generic envelope for stored content.
struct StringDataHolder {
    int version = 0;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(StringDataHolder, (), (version, content))
