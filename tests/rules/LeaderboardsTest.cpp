#include <limits>

#include "MetaRulesFixture.h"

namespace rulestest {
namespace {

using Leaderboards = MetaRulesFixture;

TEST_F(Leaderboards, BoardValuesStopAtTheEndsOfThirtyTwoBits) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    const std::pair<int64_t, int> kills[] = {{7, 7}, {4294967296LL + 7, kIntMax}, {kIntMax, kIntMax}};
    for (auto [killed, value] : kills) {
        user.gameStatistic.enemyKill = killed;
        EXPECT_EQ(GamePlayUtil::GetLeaderBoardValue(LEADER_BOARD::ZOMBIE_KILL), value) << killed;
    }
    float power = 0;
    GamePlayUtil::hooks.playerPower = [&] { return power; };
    const std::pair<float, int> powers[] = {{12345678.f, 2}, {10000000.f, 1}, {0.f, 0}, {3e38f, kIntMax}};
    for (auto [p, value] : powers) {
        power = p;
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

    EXPECT_EQ(GamePlayUtil::GetDisplayName(), "Guest");  // offline, no account yet
    user.profile.displayName.clear();
    GamePlayUtil::hooks.backendAccountId = [] { return std::string("A1B2"); };
    EXPECT_EQ(GamePlayUtil::GetDisplayName(), "A1B2");
    EXPECT_EQ(user.profile.displayName, "A1B2");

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

}  // namespace
}  // namespace rulestest
