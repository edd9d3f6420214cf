/*
 * Checks how the player's save survives a boot, a failed read or write, and changes made while
 * playing. The fixture writes a local save, logs in and lets DataManager choose between that file
 * and the cloud copy. The tests then compare the save in memory, the file on disk and the cloud.
 * Later tests work with the local side alone: write failures at each step, the observers told
 * about changes, and the settings. DataManager is static, so observers and hooks that a test
 * installs have to be taken out again before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../services/BackendFixture.h"
#include "data/GameUtil.h"
#include "data/Localization.h"

namespace {

struct DataManagerFixture : BackendFixture {
    bool completed = false;
    bool readFailed = false;

    // Writes the local save, then boots the way the game does up to the choice.
    void BootWith(const UserData& local) {
        // Start comes first and the save is written before PreInit, which reads the local file. A
        // failed ASSERT in this helper leaves only the helper, not the test that called it.
        Start();
        ASSERT_TRUE(IOUtilities::SaveToBinary(SavePath(), local));
        DataManager::PreInit();
        LoginDevice();
    }
    void Choose() {
        DataManager::Init([this] { completed = true; }, [this] { readFailed = true; });
        // The choice ends in one of the two callbacks. Neither flag is reset here, so a test that
        // chooses again has to clear them itself.
        ASSERT_TRUE(FramesUntil([&] { return completed || readFailed; }));
        Settle();  // the upload of a winning local copy
    }
};

// Only the fields that the choice looks at, plus the gold, which tells the copies apart. Two saves
// with the same start of play count as the same game, and different starts mean two separate ones.
UserData Save(int64_t stamp, int64_t gold, int64_t startPlayTime, int bestLevel) {
    UserData d;
    d.timeStamp = stamp;
    d.gold = gold;
    d.gameStatistic.startPlayTime = startPlayTime;
    d.progressData.bestLevel = bestLevel;
    return d;
}

// In the cases the local copy holds 1 gold and the cloud 2, so winnerGold names the copy that
// should be kept.
struct ChoiceCase {
    const char* name;
    UserData local;
    UserData cloud;
    bool lastRanOffline;
    int64_t winnerGold;
    bool localSetAside;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

struct CloudChoice : DataManagerFixture, ::testing::WithParamInterface<ChoiceCase> {};

// For copies of the same game the later stamp wins, and a tie goes to the cloud. After offline
// play the local copy wins even with stamp 100 against 200. For two different games the best level
// decides instead: with 2 against 40 the cloud wins, although the local stamp is later and the
// last run was offline. The losing local file is then kept aside.
TEST_P(CloudChoice, TheBootKeepsTheRightCopyAndWritesItToBothSides) {
    const ChoiceCase& c = GetParam();
    if (c.lastRanOffline) SetPref(Common::PLAYER_PREFER_OFFLINE, "1");
    BootWith(c.local);
    // The cloud copy belongs to an account, so it is put there after the login and before the
    // choice reads it.
    PutCloudCopy(c.cloud);
    Choose();

    ASSERT_TRUE(completed);
    EXPECT_EQ(DataManager::userData.gold, c.winnerGold);
    EXPECT_EQ(LocalFile().gold, c.winnerGold);
    const std::optional<UserData> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    // The winner must reach both sides. Otherwise the next boot would find two different copies
    // and have to choose again.
    EXPECT_EQ(cloud->gold, c.winnerGold);
    EXPECT_EQ(DamagedCount(), c.localSetAside ? 1 : 0);
    // The mark of an offline run is used up by the choice. Left in place, it would let the local
    // copy beat a newer cloud at a later boot as well.
    EXPECT_FALSE(Prefs().HasKey(Common::PLAYER_PREFER_OFFLINE));
}

// Saves by (stamp, gold, start of play, best level).
INSTANTIATE_TEST_SUITE_P(
    Copies, CloudChoice,
    ::testing::Values(ChoiceCase{"LocalNewer", Save(200, 1, 7, 3), Save(100, 2, 7, 3), false, 1, false},
                      ChoiceCase{"CloudNewer", Save(100, 1, 7, 3), Save(200, 2, 7, 3), false, 2, false},
                      ChoiceCase{"EqualStampsGoToTheCloud", Save(100, 1, 7, 3), Save(100, 2, 7, 3), false, 2, false},
                      ChoiceCase{"OfflinePlayBeatsANewerCloud", Save(100, 1, 7, 3), Save(200, 2, 7, 3), true, 1, false},
                      // A wiped device played offline: another save, and the cloud's got further.
                      ChoiceCase{"AnotherSaveWithLessProgress", Save(300, 1, 9, 2), Save(200, 2, 7, 40), true, 2, true},
                      ChoiceCase{"AnotherSaveThatGotFurther", Save(300, 1, 9, 50), Save(200, 2, 7, 40), true, 1,
                                 false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(DataManagerFixture, ANewAccountTakesTheLocalSaveAndASyncStampsTheFileNoLaterThanTheUpload) {
    BootWith(Save(100, 5, 7, 1));
    ASSERT_FALSE(CloudCopy());
    Choose();
    ASSERT_TRUE(completed);
    const std::optional<UserData> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->gold, 5);
    // A file stamped later than the upload would look newer than the cloud at the next boot,
    // although both hold the same save.
    EXPECT_LE(LocalFile().timeStamp, cloud->timeStamp);
}

TEST_F(DataManagerFixture, AFailedOrSilentCloudReadOffersARetryAndUploadsNothing) {
    BootWith(Save(100, 1, 7, 1));
    client->FailRequest(platform::BackendRequest::GetUserData, {1100, "ServiceUnavailable", "no network"});
    Choose();
    EXPECT_TRUE(readFailed);
    EXPECT_FALSE(completed);

    // No answer at all: after ten seconds the boot gives up, and the late answer changes nothing.
    client->ClearFailures();
    // The delay is in real time, while each frame below advances the game by a second. The boot
    // therefore gives up before the answer arrives.
    client->SetDelay(std::chrono::milliseconds(200));
    readFailed = false;
    DataManager::Init([this] { completed = true; }, [this] { readFailed = true; });
    for (int i = 0; i < 12 && !readFailed; ++i) Frame(1.0);
    EXPECT_TRUE(readFailed);
    client->SetDelay(std::chrono::milliseconds(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Settle();
    EXPECT_FALSE(completed);
    // Nothing may be uploaded after a failed read, since the account could hold progress that the
    // game has not seen.
    EXPECT_FALSE(CloudCopy());
}

TEST_F(DataManagerFixture, AnUnreadableSaveIsSetAsideAndTheCloudCopyTakesOver) {
    Start();
    const std::string garbage = "not a save at all";
    { std::ofstream(SavePath(), std::ios::binary) << garbage; }
    // Even a last offline run must not let the stand-in new save overwrite the cloud.
    SetPref(Common::PLAYER_PREFER_OFFLINE, "1");
    DataManager::PreInit();
    EXPECT_TRUE(DataManager::LocalSaveWasDamaged());
    EXPECT_EQ(alerts, std::vector<std::string>{DataManager::ALERT_SAVE_DAMAGED});
    ASSERT_EQ(DamagedCount(), 1);
    // The entry is copied out because the iterator is gone at the end of the statement. The count
    // above makes sure that there is an entry to read.
    const auto aside = *std::filesystem::directory_iterator(platform::Folders::Current().Damaged());
    std::ifstream in(aside.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    EXPECT_EQ(LocalFile().gold, 0);  // a new save stands in on disk

    LoginDevice();
    PutCloudCopy(Save(1, 77, 7, 12));
    Choose();
    ASSERT_TRUE(completed);
    EXPECT_EQ(DataManager::userData.gold, 77);
    EXPECT_EQ(LocalFile().gold, 77);
    EXPECT_EQ(CloudCopy()->gold, 77);
}

TEST_F(DataManagerFixture, AFailedWriteKeepsTheOldFileAndTellsThePlayerOnce) {
    Start();
    DataManager::PreInit();
    DataManager::userData.gold = 1;
    // Puts a good file with 1 gold on disk, which the failing writes below must leave untouched.
    DataManager::SaveLocalUserData(0, false);

    // Every step of the write in turn: the reward and its mark are one write, so none is torn.
    for (auto step : {platform::WriteStep::CreateTemp, platform::WriteStep::Write, platform::WriteStep::Sync,
                      platform::WriteStep::Close, platform::WriteStep::Rename}) {
        // The hook is asked before each step, and returning true makes that step fail. One step
        // fails per round while the others work.
        platform::SecureFile::SetFailureHook([step](platform::WriteStep s) { return s == step; });
        DataManager::userData.gold = 2;
        DataManager::userData.progressData.dailyGiftClaimed = true;
        DataManager::SaveLocalUserData(0, true);
        // The old gold and the unclaimed gift are both still in the file. A file with one new
        // value and one old one would let the gift be claimed twice or lose it.
        EXPECT_EQ(LocalFile().gold, 1);
        EXPECT_FALSE(LocalFile().progressData.dailyGiftClaimed);
    }
    // Five writes in a row have failed, and the player has been told once.
    EXPECT_EQ(alerts, std::vector<std::string>{DataManager::ALERT_SAVE_FAILED});

    // A write that works again ends the run; the next failure is news again.
    platform::SecureFile::SetFailureHook({});
    DataManager::SaveLocalUserData(0, false);
    // The memory kept the 2 gold through the failures, so the first write that works stores it.
    EXPECT_EQ(LocalFile().gold, 2);
    platform::SecureFile::SetFailureHook([](platform::WriteStep s) { return s == platform::WriteStep::Rename; });
    DataManager::SaveLocalUserData(0, false);
    EXPECT_EQ(alerts.size(), 2u);
}

// Counts its calls and can run an action in the middle of one, which is how the test below lets an
// observer leave while the list is being worked through.
struct Counter : UserDataChangeObserver {
    int calls = 0;
    std::function<void()> during;
    void OnUserDataChange() override {
        ++calls;
        if (during) during();
    }
};

TEST_F(DataManagerFixture, ObserversAreToldOnceEachInOrderAndMayLeaveWhileTold) {
    Start();
    DataManager::PreInit();
    Counter first, second;
    // Added twice on purpose. The single call counted below shows that the second add has no
    // effect.
    DataManager::AddUserDataChangeListener(first);
    DataManager::AddUserDataChangeListener(first);
    DataManager::AddUserDataChangeListener(second);
    first.during = [&] { DataManager::RemoveUserDataChangeListener(first); };

    // The second argument decides whether observers are told. With false the file is written and
    // the counters stay at 0.
    DataManager::SaveLocalUserData(0, false);
    DataManager::SyncLocalCloudData(false);  // focus loss: uploads and writes, refreshes nothing
    EXPECT_EQ(first.calls + second.calls, 0);

    DataManager::SaveLocalUserData(0, true);
    EXPECT_EQ(first.calls, 1);
    // The first observer removed itself during this same round, and the second must still get its
    // call instead of being skipped.
    EXPECT_EQ(second.calls, 1);
    DataManager::SaveLocalUserData(0, true);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);

    // The boot empties the list.
    DataManager::PreInit();
    DataManager::SaveLocalUserData(0, true);
    EXPECT_EQ(second.calls, 2);
    // Neither may outlive the test on the list, whatever the boot does.
    DataManager::RemoveUserDataChangeListener(first);
    DataManager::RemoveUserDataChangeListener(second);
}

TEST_F(DataManagerFixture, TheSettingsSwitchesAndTheLanguageChangeTheSave) {
    RegisterDataComponents();
    Start();
    DataManager::PreInit();
    Counter views;
    DataManager::AddUserDataChangeListener(views);

    // The switches return their new state. Both start on in a new save, so the first toggle gives
    // false.
    EXPECT_FALSE(GameUtil::ToggleMusic());
    EXPECT_FALSE(GameUtil::ToggleFx());
    EXPECT_FALSE(DataManager::userData.settingData.IsMusic);
    EXPECT_FALSE(LocalFile().settingData.IsMusic);
    EXPECT_FALSE(LocalFile().settingData.IsFx);
    // One notice per switch. Each toggle writes the file and tells the observers by itself.
    EXPECT_EQ(views.calls, 2);

    // The language the tables load is the save's, so a change of it is what gets loaded.
    GameUtil::ChangeLanguage(LanguageId::French);
    EXPECT_EQ(DataManager::userData.settingData.languageIndex, LanguageId::French);
    EXPECT_EQ(Localization::SavedLanguage(), LanguageId::French);
    Localization::SaveLanguage(LanguageId::German);
    EXPECT_EQ(DataManager::userData.settingData.languageIndex, LanguageId::German);

    // These hooks are static and outlive the test, so they are emptied before the next one. The
    // observer is a local variable and has to leave the list for the same reason.
    GameUtil::SetUserDataAccess({}, {});
    Localization::SetLanguageSetting({});
    DataManager::RemoveUserDataChangeListener(views);
}

}  // namespace
