#pragma once
// The rules service: every screen and the battle map ask it for values and call it to change the
// player data. One class of static functions spread over files by topic (Attributes.cpp,
// Prices.cpp, Cards.cpp, Resources.cpp, TimedRewards.cpp, ...). It works on the running game's save and
// battle record, which their owner binds, and reaches the rest of the game (alerts, sounds, the
// backend) only through the hooks below, so the rules run alone in tests. Operations that change the
// player data take no payment and, unless said otherwise, do not save: the caller pays, then saves.
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitInfo.h"
#include "data/Attribute.h"
#include "data/CardTypes.h"
#include "data/DateTime.h"
#include "data/GamePlayConfig.h"
#include "data/GamePlayData.h"
#include "data/IntPos.h"
#include "data/ItemTypes.h"
#include "data/ProgressTypes.h"
#include "data/RewardConfig.h"
#include "data/UserData.h"
#include "engine/core/Object.h"
#include "foundation/ChangeLogItemData.h"
#include "rules/AllyAttChangeObserver.h"
#include "rules/AttButtonData.h"
#include "rules/CardItemData.h"
#include "rules/EquipmentViewData.h"
#include "rules/ResourceChangeObserver.h"

// Zones of the game-over multiplier roller.
enum class GO_ROLL_RESULT { X1 = 0, X15 = 1, X2 = 2, X4 = 3 };
BOOST_DESCRIBE_ENUM(GO_ROLL_RESULT, X1, X15, X2, X4)

enum class DAILY_GIFT_TYPE { GOLD = 0, GEM = 1, GEM_SPECIAL = 2, CUR_DAY = 3 };
BOOST_DESCRIBE_ENUM(DAILY_GIFT_TYPE, GOLD, GEM, GEM_SPECIAL, CUR_DAY)

// One tile of the daily-gift popup.
struct DailyGiftItemData {
    int day = 0;     // 1 to the cycle length
    int curDay = 0;  // today's day of the cycle
    bool isClaimed = false;
    DAILY_GIFT_TYPE type = DAILY_GIFT_TYPE::GOLD;
    RewardConfig reward;
};

// One level gift of the home screen.
struct LevelGiftItemData {
    int level = 0;
    RewardConfig reward;
    bool isPass = false;
    bool isClaimed = false;
};

// A row of the profile's lasting products; an empty code is a placeholder.
struct ProductOwnedItemData {
    std::string productCodeName;
    bool isOwned = false;
};

using LeaderBoardRows = std::vector<LeaderBoardItemData>;
using LeaderBoardCallback = std::function<void(LeaderBoardRows rows, int version, DateTime nextReset)>;
using LeaderBoardAroundCallback = std::function<void(LeaderBoardRows rows)>;

// What the rules ask of the rest of the game besides the local save. Each hook may be left empty:
// the rules then skip that side effect (an alert, a sound), which is what a test or a tool wants.
struct RulesHooks {
    std::function<void()> saveCloud;                    // upload the save
    std::function<void(const std::string& key)> alert;  // a toast by localisation key, 2 s
    std::function<void(const std::string& name)> playSound;
    std::function<void(const std::string& name)> logEvent;  // analytics
    std::function<void()> hideBanner;
    std::function<void(bool locked)> lockResourceBar;  // hold the top bar's counters during a fly-in
    std::function<void(const RewardConfig&)> showRewardFx;
    std::function<void(const std::string& id, const std::string& titleKey, int64_t seconds, bool repeat)>
        scheduleNotify;
    std::function<bool(const std::string& key)> hasPreference;
    // The backend client.
    std::function<std::string()> backendAccountId;
    std::function<void(LEADER_BOARD, int value, std::function<void()> onComplete)> sendLeaderBoard;
    std::function<void(LEADER_BOARD, int version)> requestLeaderBoard;  // answers GetLeaderBoardSuccess
    std::function<void(LEADER_BOARD)> requestLeaderBoardAroundPlayer;   // answers ...SuccessAroundPlayer
};

class GamePlayUtil {
public:
    // ---- The records the rules read and change ----------------------------------------------------
    // The player data, the battle record and the local save with its change notice. The boot binds
    // them to the data manager's records; tests bind their own. Unbound, each has a record of its
    // own and saving does nothing.
    static UserData& userData();
    static GamePlayData& mainGame();
    static void SaveLocalWithNotice();
    static void BindData(UserData* user, GamePlayData* battle, std::function<void()> saveLocal);

    // ---- Attribute values and prices --------------------------------------------------------------
    static const std::vector<ATTRIBUTE> ListAttAtkGroup;
    static const std::vector<ATTRIBUTE> listAttVehicleGroup;
    static const std::vector<ATTRIBUTE> listAttResourceGroup;
    static const std::vector<ATTRIBUTE> listAttAllies;
    static const std::vector<ATTRIBUTE> percentAtt;  // shown as percentages
    static constexpr IntPos BUMPER_SIZE{1, 2};
    static constexpr const char* CommonAttCodeNameOwner = "COMMON_ATT_OWNER";  // cards' name for the player

    // The value at the level the map type selects (MAIN adds the in-battle level).
    static float GetEquipmentAttFinalValue(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static float GetEquipmentAttFinalValue(const std::string& codeName, ATTRIBUTE att, int level, bool& isMax);
    static float GetVehicleAttFinalValue(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static float GetVehicleAttFinalValue(const std::string& codeName, ATTRIBUTE att, int level, bool& isMax);
    static float GetCommonAttFinalValue(MAP_TYPE mapType, ATTRIBUTE att);
    static float GetCommonAttFinalValue(ATTRIBUTE att, int level, bool& isMax);

    static int64_t GetEquipmentAttFinalUpgradeGold(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetEquipmentAttFinalUpgradeCoin(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetVehicleAttFinalUpgradeGold(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetVehicleAttFinalUpgradeCoin(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetCommonAttFinalUpgradeGold(ATTRIBUTE att);
    static int64_t GetCommonAttFinalUpgradeCoin(ATTRIBUTE att);

    static float GetCardBuff(const std::string& targetCodeName, ATTRIBUTE att, float value);
    static std::string GetAttDisplayValue(ATTRIBUTE att, float value);
    static std::vector<ATTRIBUTE> GetAllAttByGroup(ATT_GROUP group);

    // ---- Upgrades and attribute rows --------------------------------------------------------------
    // Raise one level by 1 (MAIN: in-battle, NONE: permanent) and tell the observers; false and no
    // change for any other map type, but the observers are told all the same.
    static bool UpgradeEquipmentAtt(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static bool UpgradeVehicleAtt(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static bool UpgradeCommonAtt(MAP_TYPE mapType, ATTRIBUTE att);
    // The observer must be a scene thing (an engine Object); anything else is refused.
    static void AddAlliesAttChangeObserver(AllyAttChangeObserver* observer);
    static void RemoveAlliesAttChangeObserver(AllyAttChangeObserver* observer);
    static int AlliesAttChangeObserverCount();

    static std::optional<EquipmentAttButtonData> GetEquipmentAttBtData(MAP_TYPE mapType, const std::string& codeName,
                                                                       ATTRIBUTE att);
    static EquipmentAttRows GetEquipmentAttBtDatas(MAP_TYPE mapType, const std::string& vehicleCode);
    static EquipmentAttRows GetGadgetAttBtDatas(MAP_TYPE mapType);
    static std::vector<EquipmentAttButtonData> GetSimpleEquipmentAttData(const std::string& codeName);
    static std::vector<VehicleAttButtonData> GetVehicleAttBtDataList(MAP_TYPE mapType, const std::string& vehicleCode,
                                                                     ATT_GROUP group);
    static std::vector<CommonAttButtonData> GetCommonAttBtDataList(MAP_TYPE mapType, ATT_GROUP group);
    static int GetEquipmentAttCount(const std::string& codeName);
    // The dearest next level among the current vehicle's items; 0 with no row at all.
    static int64_t GetMaxUpgradeEquipmentPrice();

    // ---- Unit statistics --------------------------------------------------------------------------
    static UnitInfo BuildVehicleInfo(const std::string& codeName);
    static UnitInfo BuildWeaponInfo(const std::string& codeName);
    static UnitInfo BuildBumperInfo(const std::string& codeName);
    static UnitInfo BuildGadgetUnitInfo(const std::string& codeName);
    // An enemy the document lacks keeps only its code, team and boss mark.
    static UnitInfo BuildEnemyInfo(const std::string& codeName, int map, int wave);
    static CommonAttInfo BuildCommonAttInfo();

    // ---- Equipment and vehicles -------------------------------------------------------------------
    static bool IsOwnEquipment(const std::string& codeName);
    static EquipmentData* GetEquipmentData(const std::string& codeName);
    static VehicleData* GetVehicleData(const std::string& codeName);
    static void AddEquipment(const std::string& codeName);
    static bool AddVehicle(const std::string& codeName);
    static bool IsUnlockGarage();
    static bool IsHaveWeapon(WEAPON_TYPE type);
    static bool IsHaveGadget(GADGET_TYPE type);
    static void CheatAllEquipment();
    static bool CheatAllVehicle();
    static bool EquipEquipment(const std::string& codeName, const std::string& vehicleCode, const std::string& grid,
                               IntPos pos);
    static bool UnEquipEquipment(const std::string& codeName, const std::string& vehicleCode);

    static std::string GetNextDropEquipment();
    static std::string GetNextDropEquipment(EQUIP_TYPE type, int& stage);

    static std::optional<EquipmentViewData> GetEquipmentViewData(const std::string& codeName,
                                                                 const std::string& vehicleCode);
    static std::vector<EquipmentViewData> GetListEquipmentViewData(EQUIP_TYPE type, const std::string& vehicleCode,
                                                                   bool onlyEquiped);
    static std::vector<EquipmentViewData> GetListEquipmentViewDataOnVehicle(const std::string& vehicleCode,
                                                                            EQUIP_TYPE type, const std::string& grid);
    static VehicleViewData GetVehicleViewData(const std::string& codeName);
    static std::vector<VehicleViewData> GetListVehicleViewData();

    // ---- Gadget slots -----------------------------------------------------------------------------
    // Brings a short slot list to its full length with locked slots; a gadget in slot 0 keeps it.
    static void CheckInitGara();
    static bool EquipGadget(const std::string& codeName, int slot);
    static bool UnEquipGadget(const std::string& codeName);
    static int GetAvailableGadgetSlot();
    static void UnlockGadgetSlot(int slot);  // saves with notice
    static int GetUnlockGadgetSlotGemPrice();
    static std::optional<EquipmentViewData> GetEquipedGadgetViewData(int slot);
    static std::vector<GadgetSlotData> GetGadgetInGaraDemoView();

    // ---- Cards ------------------------------------------------------------------------------------
    // A set of -1 is the selected set; a slot of -1 the first free slot.
    static bool IsUnlockCardFunction();
    static void AddCard(CARD_ATT att, int quantity);
    static CardData* GetCardData(CARD_ATT att);
    static bool IsHaveCard(CARD_ATT att);
    static bool IsCanLevelUpCard(CARD_ATT att);
    static bool LevelUpCard(CARD_ATT att);  // saves with notice
    static int GetRemainCardGemSlot();
    static int GetCardUnlockGemPrice();
    static bool UnlockCardSlotByGem();
    static bool UnlockCardSlotByIAP();
    static void FixCardFunctionData();
    static bool IsFullCardSlot(int set);
    static bool EquipCard(CARD_ATT att, int set, int slot);  // saves with notice on success
    static bool UnEquipCard(CARD_ATT att, int set);          // saves with notice on success
    static bool IsEquipped(CARD_ATT att, int set);
    static float GetCardFinalValue(CARD_ATT att, bool isNextLevel);
    static std::vector<CARD_ATT> GetCardRollPool();
    static CARD_ATT PickRollCard();
    static std::vector<CardItemData> GetOwnerCardList();
    static std::optional<CardItemData> GetCardItemData(CARD_ATT att);
    static std::vector<CARD_ATT> GetCardsOnCurBoard();
    static std::vector<CardBoardItemData> GetBoardCardList();
    static bool IsCardMatch(const std::string& targetCodeName, ATTRIBUTE targetAtt, CARD_ATT att);
    static std::string GetCardValueDisplay(CARD_ATT att, float value);
    static void CheatAllCard();

    // ================= shared: side effects outside the player data =================
    static RulesHooks hooks;
    // One more of a stored count, stopping at the top of its range.
    static void CountUp(int& counter) {
        if (counter < std::numeric_limits<int>::max()) ++counter;
    }

    // ================= resources, rewards and packs =================
    static inline int goldMulti = 1;  // from owned gold packs
    static inline bool isNoAds = false;

    static void ResourceChange(const RewardConfig& reward);
    // Gold saturates within 0 and the largest amount; gems, crystals and the totals saturate too.
    static void ResourceChange(RESOURCE_TYPE type, int64_t change);
    static int64_t GetResourceQuantity(RESOURCE_TYPE type);
    // Grants a reward (negatives dropped, coins ignored) and saves; with the fly-in when isHaveFx.
    static void GetResourceReward(const RewardConfig* reward, bool isHaveFx);
    // Pays price when the balance allows, then onDone and a save; else onFail.
    static bool SpendResource(RESOURCE_TYPE type, int64_t price, const std::function<void()>& onDone = {},
                              const std::function<void()>& onFail = {});

    // An observer that belongs to a scene thing names it as owner: it is dropped once the owner is
    // gone, so a change never reaches a destroyed view. The lists may change while they are being
    // told: a removed observer is not told again.
    static void AddResourceChangeObserver(ResourceChangeObserver& observer, const engine::Object* owner = nullptr);
    static void RemoveResourceObserver(ResourceChangeObserver& observer);
    static void AddIMapResourceChange(IMapResourceChange& observer, const engine::Object* owner = nullptr);
    static void RemoveIMapResourceChange(IMapResourceChange& observer);
    static void NotifyMapResourceChange(RESOURCE_TYPE type, int64_t quantity);

    // The store's product buttons: the free gems, or a pack claim.
    static void BuyProduct(const std::string& productCodeName);
    // A pack claim. False, granting nothing, for a code the configuration lacks.
    static bool ClaimProduct(const std::string& productCode);
    static bool IsCanClaimFreeStore();
    static void SetClaimFreeStore();
    static bool SetOwnProduct(const std::string& productCode);
    static void UpdateGoldMulti();

    // ================= start of game and day change =================
    static void CheckAtFirstOpen();
    static void CheckAtGameStart();
    static bool CheckPassDay();
    static void ProcessPassDay();

    // ================= tutorials (Tutorials.cpp) =================
    // The done mark of a tutorial, saved at once with the change notice.
    static void FinishTut(TUTORIAL tut);
    // Every tutorial, in order of value (1 twice, once for each name), each saved.
    static void FinishAllTut();
    static bool IsDoneTut(TUTORIAL tut);
    // A guide's done mark, not saved here; the banner may show again.
    static void FinishGuide(NPC_GUIDE guide);
    // The lines of a talk: the prefix's own text, then those of prefix_1 to prefix_10, each when
    // the language tables hold it.
    static std::vector<std::string> GetTutDialogList(const std::string& keyPrefix);
    // A guide's lines: NPC_GUIDE_<name>_1 to _10, each when present.
    static std::vector<std::string> GetNPCGuideDialogList(NPC_GUIDE guide);

    // ================= battle record =================
    static GamePlayData BuildGameDataMainBattle();
    // The player's chosen game speed; a stored number outside the list becomes 1 (in memory).
    static GameSpeedInfo GetGameSpeedInfo();
    static GamePlayData BuildGameDataTestBattle();

    // ================= timed rewards =================
    static DateTime GetStartPlayDate();
    static int GetDayFromFirstOpen();
    static bool CheckDailyGift();
    static bool IsUnlockDailyGift();
    static bool IsShowDailyGiftNotify();
    static int GetDGDayOffset(int day);
    static RewardConfig GetDailyGiftReward(int cycleDay);
    static std::vector<DailyGiftItemData> GetDGItemDataList();
    static void SetClaimDailyGift();

    static int64_t GetIdleFullTime();
    static RewardConfig GetIdleFullReward();
    static float GetIdleRewardPercent();
    static RewardConfig GetCurrentIdleResource();
    static int64_t GetIdleRemainTimeToFull();
    static void SetClaimIdleReward();
    static void FakeIdleForTut();

    static bool IsUnlockGoldExtra();
    static bool IsRemainGoldExtra();
    static int64_t GetGoldExtraDuration();
    static int64_t GetExtraGoldRemainTime();
    static float GetGoldExtraValue();
    static bool IsShowGoldExtraNotice();
    static void ActiveGoldExtraBoost();

    static bool IsGitlLevel(int level);
    static std::vector<int> GetCurLevelGiftList(int level);
    static RewardConfig GetLevelGiftReward(int level);
    static std::vector<LevelGiftItemData> GetLevelGiftLevelData();
    static void SetClaimLevelGift(int level);

    static bool IsUnlockStore();
    static int64_t GetStoreFreeColdDown();
    static int64_t GetStoreFreeRemainTime();
    static void ForceCanClaimFreeStore();

    static bool IsRemainFreeAdsRoll(GO_ROLL_RESULT roll);
    static void UserFreeAdsRoll(GO_ROLL_RESULT roll);
    static int GetItAdsGap();
    static bool IsShowGameSpeedIAP();
    static bool IsShowIdleRewardIAP();
    static bool IsHaveNonConsumableProduct();

    // Configured hours and minutes as ticks, formed in single precision and cut toward zero.
    static int64_t HoursToTicks(float hours);
    static int64_t MinutesToTicks(float minutes);

    // ================= progress numbering, leaderboards, small rules =================
    static int GetStartLevelOfStage(int stage);
    static int GetTargetLevelOfStage(int stage);
    static int GetMapFromStage(int stage);
    static int GetStageFromLevel(int level);
    static int GetLevelInStage(int level);
    static int GetMapFromLevel(int level);
    static int GetLastStageFromBestLevel();
    static int GetTotalStageCfgCount();
    static std::vector<MapStageItemData> GetMapStageItemData();

    static constexpr float PowerServerDevide = 10000000.f;
    static bool IsUnlockLeaderBoard();
    static float GetPlayerPower();
    static int GetLeaderBoardValue(LEADER_BOARD type);
    static void SendLeaderBoard(LEADER_BOARD type, std::function<void()> onComplete);
    // onFail: the request failed (the pending one of its kind; a newer request replaces it).
    static void GetLeaderBoard(LEADER_BOARD type, LeaderBoardCallback onComplete, int version = -1,
                               std::function<void()> onFail = {});
    static void GetLeaderBoardSuccess(LeaderBoardRows rows, int version, DateTime nextReset);
    static void GetLeaderBoardFail();
    static void GetLeaderBoardAroundPlayer(LEADER_BOARD type, LeaderBoardAroundCallback onComplete,
                                           std::function<void()> onFail = {});
    static void GetLeaderBoardSuccessAroundPlayer(LeaderBoardRows rows);
    static void GetLeaderBoardAroundPlayerFail();
    static bool IsShowDropDownNotify();
    static std::vector<ChangeLogItemData> GetChangeLog();
    static std::string GetDisplayName();
    // Makes sure the public profile record exists; an empty one when there is none.
    static void SyncUserPublicData();
    static std::vector<ProductOwnedItemData> GetListOwnedProduct();
    static std::string GetRandomEnemyAtkSound(bool isBoss);
    static std::string GetRandomEnemyAppearSound();
    static std::string GetRandomEnemyDeadSound();

    // Forgets observers, pending requests and run-wide flags; for tests and a fresh start.
    static void ResetState();

private:
    template <class T>
    struct Observer {
        T* observer = nullptr;
        engine::ObjectId owner;
        bool owned = false;
    };

    static inline std::vector<Observer<ResourceChangeObserver>> resourceObserverList;
    static inline std::vector<Observer<IMapResourceChange>> resourceChangeList;
    static inline LeaderBoardCallback onGetLeaderBoardComplete;
    static inline LEADER_BOARD curLBGettingType = LEADER_BOARD::NONE;
    static inline LeaderBoardAroundCallback onGetLeaderBoardAroundPlayerComplete;
    static inline std::function<void()> onGetLeaderBoardFail;
    static inline std::function<void()> onGetLeaderBoardAroundPlayerFail;
};

// The content check of the shipped configuration: every reference resolves, every list the rules
// index is long enough, and no code name reads as the wrong kind. Each error names the document.
bool CheckGameConfig(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

// Hands the start-of-game checks to the game controller's start sequence.
void UseRulesStartSteps();
// Binds the hooks to the game's services that exist (cloud save, alerts, sounds, preferences, the
// backend), and the start of the game to the running save; the others stay empty until their
// modules bind them.
void UseGameServicesInRules();
