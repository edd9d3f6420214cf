#include <limits>

#include "RulesFixture.h"
#include "data/DataManager.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

namespace rulestest {
namespace {

using Leaderboards = RulesFixture;

TEST_F(Leaderboards, BoardValuesStopAtTheEndsOfThirtyTwoBits) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    const std::pair<int64_t, int> kills[] = {{7, 7}, {4294967296LL + 7, kIntMax}, {kIntMax, kIntMax}};
    for (auto [killed, value] : kills) {
        user.gameStatistic.enemyKill = killed;
        EXPECT_EQ(GamePlayUtil::GetLeaderBoardValue(LEADER_BOARD::ZOMBIE_KILL), value) << killed;
    }
    // The power is the gun's attack, a constant curve set to each case's value.
    Drive("V_Truck", "W_Gun");
    const std::pair<float, int> powers[] = {{12345678.f, 2}, {10000000.f, 1}, {0.f, 0}, {3e38f, kIntMax}};
    for (auto [p, value] : powers) {
        Gp().weaponCfg["W_Gun"].attCfg.set(ATTRIBUTE::ATK, Curve(p, 1));
        ASSERT_EQ(GamePlayUtil::GetPlayerPower(), p);
        EXPECT_EQ(GamePlayUtil::GetLeaderBoardValue(LEADER_BOARD::POWER), value) << p;
    }
    EXPECT_EQ(GamePlayUtil::GetLeaderBoardValue(LEADER_BOARD::NONE), 0);

    int sent = -1;
    GamePlayUtil::hooks.sendLeaderBoard = [&](LEADER_BOARD, int value, std::function<void()> done) {
        sent = value;
        done();
    };
    bool completed = false;
    GamePlayUtil::SendLeaderBoard(LEADER_BOARD::POWER, [&] { completed = true; });
    EXPECT_EQ(sent, kIntMax);
    EXPECT_TRUE(completed);
}

TEST_F(Leaderboards, PowerSumsTheAttackRowsOfPlacedItemsAndSlottedGadgets) {
    auto& gun = Gp().weaponCfg["W_Gun"].attCfg;
    gun.set(ATTRIBUTE::ATK, Curve(120, 1));
    gun.set(ATTRIBUTE::CRIT, Curve(0.1f, 1));
    auto& rifle = Gp().weaponCfg["W_Rifle"].attCfg;
    rifle.set(ATTRIBUTE::ATK, Curve(80, 1));
    Drive("V_Truck", "W_Gun");
    GamePlayUtil::AddEquipment("W_Rifle");
    GamePlayUtil::EquipEquipment("W_Rifle", "V_Truck", "sub", {0, 0});
    const EquipmentAttRows rows = GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::NONE, "V_Truck");
    ASSERT_EQ(rows.size(), 6u);  // 3 rows, a spacer, 2 rows
    EXPECT_FALSE(rows[3].has_value());
    EXPECT_FLOAT_EQ(GamePlayUtil::GetPlayerPower(), 200);

    // A slotted gadget adds its attack; a locked slot, an unplaced item and the battle levels do not.
    GamePlayUtil::AddEquipment("G_Drone");
    GamePlayUtil::AddEquipment("B_Ram");
    user.assetData.gadgetSlots = {"lock", "G_Drone"};
    battle.equipmentList["W_Gun"].attLevel["ATK"] = 9;
    EXPECT_FLOAT_EQ(GamePlayUtil::GetPlayerPower(), 204);
    // An item whose attack is constant has no row and adds nothing.
    rifle.set(ATTRIBUTE::ATK, Curve(80));
    EXPECT_FLOAT_EQ(GamePlayUtil::GetPlayerPower(), 124);
}

TEST_F(Leaderboards, ANewerRequestTakesOverThePendingAnswer) {
    std::vector<std::string> heard;
    GamePlayUtil::GetLeaderBoard(LEADER_BOARD::POWER,
                                 [&](LeaderBoardRows, int, DateTime) { heard.push_back("first"); });
    GamePlayUtil::GetLeaderBoard(LEADER_BOARD::ZOMBIE_KILL, [&](LeaderBoardRows rows, int version, DateTime) {
        heard.push_back("second");
        EXPECT_EQ(version, 4);
        for (const auto& row : rows) EXPECT_EQ(row.type, LEADER_BOARD::ZOMBIE_KILL);
        // Asking for the player's own row from inside the answer, as the popup does.
        GamePlayUtil::GetLeaderBoardAroundPlayer(LEADER_BOARD::ZOMBIE_KILL, [&](LeaderBoardRows mine) {
            heard.push_back("mine");
            EXPECT_EQ(mine.at(0).type, LEADER_BOARD::ZOMBIE_KILL);
        });
    });
    GamePlayUtil::GetLeaderBoardSuccess(LeaderBoardRows(2), 4, DateTime());
    GamePlayUtil::GetLeaderBoardSuccessAroundPlayer(LeaderBoardRows(1));
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "mine"}));
}

TEST_F(Leaderboards, ProfileRowsNamesAndSmallRules) {
    Own("GEM_PACK1");  // consumable: not a lasting product
    Own("CARD_SLOT");
    Own("BEGINNER_PACK");
    const std::vector<ProductOwnedItemData> rows = GamePlayUtil::GetListOwnedProduct();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].productCodeName, "BEGINNER_PACK");  // the fixed product order, not the order bought
    EXPECT_EQ(rows[1].productCodeName, "CARD_SLOT");
    EXPECT_TRUE(rows[2].productCodeName.empty());
    EXPECT_FALSE(rows[2].isOwned);

    // Offline, no account yet: the stand-in comes from the language table.
    EXPECT_EQ(GamePlayUtil::GetDisplayName(), Localization::GetString("PROFILE_GUEST_NAME"));
    EXPECT_TRUE(user.profile.displayName.empty());  // so the account's id can fill it later
    GamePlayUtil::hooks.backendAccountId = [] { return std::string("A1B2"); };
    EXPECT_EQ(GamePlayUtil::GetDisplayName(), "A1B2");
    EXPECT_EQ(user.profile.displayName, "A1B2");

    DataManager::userPublicData.reset();
    GamePlayUtil::SyncUserPublicData();
    ASSERT_TRUE(DataManager::userPublicData.has_value());
    DataManager::userPublicData->disPlayName = "Kept";
    GamePlayUtil::SyncUserPublicData();  // an existing record is left as it is
    EXPECT_EQ(DataManager::userPublicData->disPlayName, "Kept");
    DataManager::userPublicData.reset();

    EXPECT_FALSE(GamePlayUtil::IsUnlockLeaderBoard());
    user.progressData.bestLevel = 10;
    EXPECT_TRUE(GamePlayUtil::IsUnlockLeaderBoard());
    EXPECT_TRUE(GamePlayUtil::IsShowDropDownNotify());  // the boost is not running
    for (int i = 0; i < 20; ++i) {
        const std::string name = GamePlayUtil::GetRandomEnemyDeadSound();
        EXPECT_TRUE(name == "EnemyDead1" || name == "EnemyDead2" || name == "EnemyDead3") << name;
    }
    EXPECT_EQ(GamePlayUtil::GetRandomEnemyAtkSound(true), "BossAtk");
}

TEST_F(Leaderboards, TheChangeLogListsTheNumberedEntriesTheTablesHold) {
    engine.AddService<engine::Resources>(std::string(TILVARO_TEST_DATA) + "/rules/ChangeLog", "");
    Localization::SaveLanguage(1);
    Localization& texts = engine::SceneObject::Create("Localization").AddComponent<Localization>();
    texts.LoadLocalizeFiles();
    const std::vector<ChangeLogItemData> log = GamePlayUtil::GetChangeLog();
    std::vector<std::string> names;
    for (const ChangeLogItemData& item : log) names.push_back(item.name);
    // Entries 1, 2 and 5; a detail without its name does not make an entry.
    EXPECT_EQ(names, (std::vector<std::string>{"Faster zombies", "New truck", "Bug fixes"}));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].detail, "Many small repairs.");
    texts.Reset();
    Localization::SaveLanguage(0);
}

}  // namespace
}  // namespace rulestest
