#pragma once
// The rules service: every screen and the battle map ask it for values and call it to change the
// player data. It is one static class spread over files by topic. It works on the running game's
// save and battle record, which their owner binds, and reaches the rest of the game (alerts,
// sounds, the backend) only through the hooks below, so the rules run alone in tests.
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/GamePlayData.h"
#include "data/ItemTypes.h"
#include "data/ProgressTypes.h"
#include "data/RewardConfig.h"
#include "data/UserData.h"
#include "engine/core/Object.h"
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

// One stage page of the home pager.
struct MapStageItemData {
    int map = 0;
    int stage = 0;
};

struct ChangeLogItemData {
    std::string name;
    std::string detail;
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
    // Owned by the other rule topics; the start of the game and the day change need their answers.
    std::function<int64_t()> maxUpgradeEquipmentPrice;
    std::function<float()> playerPower;
    std::function<void(TUTORIAL)> finishTut;  // default: mark it done and save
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

    // ================= battle record =================
    static GamePlayData BuildGameDataMainBattle();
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
    static void GetLeaderBoard(LEADER_BOARD type, LeaderBoardCallback onComplete, int version = -1);
    static void GetLeaderBoardSuccess(LeaderBoardRows rows, int version, DateTime nextReset);
    static void GetLeaderBoardAroundPlayer(LEADER_BOARD type, LeaderBoardAroundCallback onComplete);
    static void GetLeaderBoardSuccessAroundPlayer(LeaderBoardRows rows);
    static bool IsShowDropDownNotify();
    static std::vector<ChangeLogItemData> GetChangeLog();
    static std::string GetDisplayName();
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
};

// Hands the start-of-game checks to the game controller's start sequence.
void UseRulesStartSteps();
