#pragma once
// The player's save: one tree of plain records under UserData, kept in the encrypted local file and
// as the cloud copy, both in the one JSON form of stored records. A new UserData holds exactly what
// a first-time player starts with; members a later version adds take their defaults when an older
// save is read. Tables keyed by an enumeration use the member's name as a text key, so a save with
// a key this version does not know still loads.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Attribute.h"
#include "data/CardTypes.h"
#include "data/DateTime.h"
#include "data/IntPos.h"
#include "data/OrderedMap.h"
#include "data/ProgressTypes.h"
#include "data/RewardConfig.h"

// Levels keyed by ATTRIBUTE member name.
using AttLevels = OrderedMap<std::string, int>;

// The avatar's three parts, by asset name. Equal when all three names are.
struct AvatarData {
    std::string skin = "SK2";
    std::string hair = "H0";
    std::string accessory = "AS0";

    bool operator==(const AvatarData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AvatarData, (), (skin, hair, accessory))

struct ShareData {
    AvatarData avatar;
};
BOOST_DESCRIBE_STRUCT(ShareData, (), (avatar))

struct ProfileData {
    std::string displayName;
    std::optional<ShareData> shareData;  // none until the player edits the profile
    std::vector<std::string> ownedProducts;
    std::vector<std::string> processedExtraData;
};
BOOST_DESCRIBE_STRUCT(ProfileData, (), (displayName, shareData, ownedProducts, processedExtraData))

struct UserSettingData {
    bool IsMusic = true;
    bool IsSound = true;
    bool IsVibrate = true;
    bool IsAuto = false;    // automatic battles
    int languageIndex = 0;  // 0: not chosen yet
    int useGameSpeed = 0;   // index into the configuration's game speeds
    int zoomLevel = 0;
    bool IsFx = true;  // effects and damage numbers
};
BOOST_DESCRIBE_STRUCT(UserSettingData, (),
                      (IsMusic, IsSound, IsVibrate, IsAuto, languageIndex, useGameSpeed, zoomLevel, IsFx))

struct GameStatistic {
    bool acceptPrivacy = false;
    int openGameCount = 0;      // 0: this save has never been started
    int64_t startPlayTime = 0;  // ticks of the save's creation
    int battleCount = 0;
    int dgClaimTimes = 0;
    int64_t lastDayPlay = 0;  // the game day of the last start
    int sessionLoginTimes = 0;
    int64_t dailyAdsRevenue = 0;
    int64_t userEngagementTime = 0;  // ticks spent in front of the game
    int purchaseCount = 0;
    int videoWatched = 0;
    bool isReviewed = false;
    int64_t earnCoin = 0;
    int64_t earnGold = 0;
    int64_t earnGem = 0;
    int64_t spentGold = 0;
    int64_t spentGem = 0;
    int64_t storeFreeGem = 0;
    int64_t enemyKill = 0;
    int64_t bossKill = 0;
    int64_t upgradeTimes = 0;
    int cardCollect = 0;
    int editProfileCount = 0;
    bool isShownIdleGemIap = false;
    int showConfirmNotiCount = 0;

    TimeSpan GetUserEnagementTime() const { return TimeSpan(userEngagementTime); }
};
BOOST_DESCRIBE_STRUCT(GameStatistic, (),
                      (acceptPrivacy, openGameCount, startPlayTime, battleCount, dgClaimTimes, lastDayPlay,
                       sessionLoginTimes, dailyAdsRevenue, userEngagementTime, purchaseCount, videoWatched, isReviewed,
                       earnCoin, earnGold, earnGem, spentGold, spentGem, storeFreeGem, enemyKill, bossKill,
                       upgradeTimes, cardCollect, editProfileCount, isShownIdleGemIap, showConfirmNotiCount))

struct TutData {
    OrderedMap<std::string, bool> tutStatus;    // by TUTORIAL member name
    OrderedMap<std::string, bool> guideStatus;  // by NPC_GUIDE member name

    void DoneTut(TUTORIAL tut);
    bool IsDoneTut(TUTORIAL tut) const;
    void DoneGuide(NPC_GUIDE guide);
    // Whether the guide is recorded at all: only true is ever written.
    bool IsDoneGuide(NPC_GUIDE guide) const;
};
BOOST_DESCRIBE_STRUCT(TutData, (), (tutStatus, guideStatus))

// An owned weapon, bumper or gadget.
struct EquipmentData {
    int quantity = 0;
    AttLevels attLevel;  // permanent (or, in a battle record, in-battle) levels

    // 0 when absent; does not add the entry.
    int GetAttLevel(ATTRIBUTE att) const;
};
BOOST_DESCRIBE_STRUCT(EquipmentData, (), (quantity, attLevel))

// One item placed on a vehicle.
struct UsingEquipmentData {
    std::string weaponName;  // item code
    std::string equipGrid;   // "main", "sub", "front" or "back"
    IntPos pos;              // the item's origin cell in that grid
};
BOOST_DESCRIBE_STRUCT(UsingEquipmentData, (), (weaponName, equipGrid, pos))

struct VehicleData {
    std::vector<UsingEquipmentData> usingEquipment;
    AttLevels attLevel;

    // Adds a 0 entry for a missing attribute, so the next save carries it.
    int GetAttLevel(ATTRIBUTE att);
};
BOOST_DESCRIBE_STRUCT(VehicleData, (), (usingEquipment, attLevel))

struct AssetData {
    OrderedMap<std::string, EquipmentData> equipmentList;
    OrderedMap<std::string, VehicleData> vehicleList;
    // One entry per gadget slot: "" free, "lock" locked, else the gadget's code.
    std::vector<std::string> gadgetSlots;
};
BOOST_DESCRIBE_STRUCT(AssetData, (), (equipmentList, vehicleList, gadgetSlots))

struct CardData {
    int level = 0;
    int quantity = 0;  // spare copies
};
BOOST_DESCRIBE_STRUCT(CardData, (), (level, quantity))

// One card set: an entry per slot, "" for a free one, else a CARD_ATT member name.
struct CardSetData {
    std::vector<std::string> cardsList;

    // Truncates from the end or appends free slots. True only when the count already matched.
    bool SetSlotCount(int slotCount);
    int GetEmptySlot() const;  // -1 when none
    // Slot -1 takes the first free slot. The card leaves any slot it held in this set. False, and
    // nothing changes, when there is no such slot.
    bool EquipCard(CARD_ATT att, int slot);
    bool UnEquipCard(CARD_ATT att);
};
BOOST_DESCRIBE_STRUCT(CardSetData, (), (cardsList))

struct CardFunctionData {
    OrderedMap<std::string, CardData> listCards;  // by CARD_ATT member name, in the order obtained
    int cardSlot = 1;                             // slots per set
    bool isHaveIapSlot = false;
    int curSet = 0;
    std::vector<CardSetData> cardSetData;

    CardData* GetCardData(CARD_ATT att);
    // Brings the number of sets to setCount. True only when it already matched.
    bool SetSetCount(int setCount);
};
BOOST_DESCRIBE_STRUCT(CardFunctionData, (), (listCards, cardSlot, isHaveIapSlot, curSet, cardSetData))

struct MapProgress {
    int lastCP = 0;
    int playCount = 0;
};
BOOST_DESCRIBE_STRUCT(MapProgress, (), (lastCP, playCount))

struct ProgressData {
    bool acceptPrivacy = false;
    int curStage = 0;   // selected on the home screen
    int lastStage = 0;  // highest unlocked
    int bestLevel = 0;  // highest passed
    std::string curVehicle;
    int gameMode = 1;
    OrderedMap<std::string, MapProgress> mapProgress;
    int dailyGiftLastCheck = 0;
    int dailyGiftDay = 0;
    bool dailyGiftClaimed = false;
    int64_t passDayMaxUpgradeGold = 0;
    int64_t lastTimeClaimStore = 0;  // ticks
    int roll2InDay = 0;
    int roll15InDay = 0;
    int roll4InDay = 0;
    int64_t lastTimeClaimIdle = 0;  // ticks
    int64_t bestBattleGold = 0;
    int64_t startTimeGoldExtraBoost = 0;  // ticks
    std::vector<int> levelGiftClaimed;
    OrderedMap<int, int64_t> levelGiftGoldBase;
    AttLevels commonAttLevel;  // permanent levels of the player-wide attributes

    // Adds a 0 entry for a missing attribute.
    int GetCommonAttLevel(ATTRIBUTE att);
};
BOOST_DESCRIBE_STRUCT(ProgressData, (),
                      (acceptPrivacy, curStage, lastStage, bestLevel, curVehicle, gameMode, mapProgress,
                       dailyGiftLastCheck, dailyGiftDay, dailyGiftClaimed, passDayMaxUpgradeGold, lastTimeClaimStore,
                       roll2InDay, roll15InDay, roll4InDay, lastTimeClaimIdle, bestBattleGold, startTimeGoldExtraBoost,
                       levelGiftClaimed, levelGiftGoldBase, commonAttLevel))

// A leaderboard row.
struct LeaderBoardItemData {
    LEADER_BOARD type = LEADER_BOARD::NONE;
    int pos = 0;  // from 1
    std::string backendId;
    std::string displayName;
    AvatarData avatar;
    int64_t value = 0;
    RewardConfig reward;
    bool isItMe = false;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardItemData, (), (type, pos, backendId, displayName, avatar, value, reward, isItMe))

struct LeaderBoardData {
    int currentBossLBVersion = 0;
    int64_t bossLBNextReset = 0;                                       // ticks, universal time
    OrderedMap<std::string, LeaderBoardItemData> lastRoundWinnerList;  // by rank text
    int lastClaimedVersion = 0;
    int bossKillNotUpload = 0;
    int lbCurrentTab = 0;

    DateTime GetBossLBEndTime() const;  // in local time
    // The first row's name, or the player's own when that row is the player's account.
    std::string GetTop1BossDisplayName(const std::string& myBackendId, const std::string& myDisplayName) const;
    std::vector<LeaderBoardItemData> GetLastRoundWinner() const;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardData, (),
                      (currentBossLBVersion, bossLBNextReset, lastRoundWinnerList, lastClaimedVersion,
                       bossKillNotUpload, lbCurrentTab))

struct UserData {
    // A new save, stamped with its creation time on the game's clock.
    UserData();

    int64_t timeStamp = 0;  // ticks of the last save: decides between the local and the cloud copy
    int configVer = 50;
    std::string gameVer;
    int64_t gold = 0;
    int64_t gem = 0;
    int64_t crystal = 0;
    ProfileData profile;
    UserSettingData settingData;
    GameStatistic gameStatistic;
    TutData tutData;
    AssetData assetData;
    CardFunctionData cardFunctionData;
    ProgressData progressData;
    LeaderBoardData leaderBoardData;

    bool IsHaveProduct(const std::string& productCode) const;
    void RemoveProduct(const std::string& productCode);
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (timeStamp, configVer, gameVer, gold, gem, crystal, profile, settingData, gameStatistic, tutData,
                       assetData, cardFunctionData, progressData, leaderBoardData))
