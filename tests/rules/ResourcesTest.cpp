/*
 * Tests how balances change and who hears about it. A change goes through ResourceChange, which
 * adjusts the balance and the lifetime totals and tells the observers; rewards and spending add
 * their own checks and a save on top. Battle map observers form a separate list, fed by
 * NotifyMapResourceChange with an explicit quantity. The tests drive both paths with extreme
 * values, repeated registrations and observers that leave early.
 */
#include <limits>

#include "engine/core/SceneObject.h"

#include "RulesFixture.h"

namespace rulestest {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct Recorder : ResourceChangeObserver {
    std::vector<RESOURCE_TYPE> told;
    void OnResourceChange(RESOURCE_TYPE type) override { told.push_back(type); }
};

struct MapRecorder : IMapResourceChange {
    std::vector<std::pair<RESOURCE_TYPE, int64_t>> told;
    void OnResourceChange(RESOURCE_TYPE type, int64_t quantity) override { told.emplace_back(type, quantity); }
};

using Resources = RulesFixture;

TEST_F(Resources, BalancesAndTotalsSaturateAndGoldNeverGoesBelowZero) {
    struct Case {
        RESOURCE_TYPE type;
        int64_t start, change, balance, earned, spent;
    };
    // Earned and spent hold the requested change, not the part that took effect: spending 250 from
    // 100 gold leaves 0 but records -250. Spent totals are kept as negative numbers. Crystals have
    // no totals, and a coin change touches nothing here.
    const Case cases[] = {
        {RESOURCE_TYPE::GOLD, kMax, 7, kMax, 7, 0},
        {RESOURCE_TYPE::GOLD, 100, -250, 0, 0, -250},
        {RESOURCE_TYPE::GOLD, 10, kMin, 0, 0, kMin},
        {RESOURCE_TYPE::GOLD, -500, 100, 0, 100, 0},  // a stored debt is not kept
        {RESOURCE_TYPE::GEM, kMax, 1, kMax, 1, 0},
        {RESOURCE_TYPE::GEM, 10, -3, 7, 0, -3},
        {RESOURCE_TYPE::GEM, 2, -5, -3, 0, -5},  // gems are not clamped; callers compare first
        {RESOURCE_TYPE::CRYSTAL, kMin, -1, kMin, 0, 0},
        {RESOURCE_TYPE::COIN, 0, 40, 0, 0, 0},
    };
    for (const Case& c : cases) {
        user = UserData();
        // A coin case falls through to the crystal pointer, which is harmless only because the
        // checks on COIN below keep it from being used.
        int64_t* balance = c.type == RESOURCE_TYPE::GOLD  ? &user.gold
                           : c.type == RESOURCE_TYPE::GEM ? &user.gem
                                                          : &user.crystal;
        if (c.type != RESOURCE_TYPE::COIN) *balance = c.start;
        GamePlayUtil::ResourceChange(c.type, c.change);
        const GameStatistic& s = user.gameStatistic;
        const bool gem = c.type == RESOURCE_TYPE::GEM;
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.start << " " << c.change);
        if (c.type != RESOURCE_TYPE::COIN) {
            EXPECT_EQ(*balance, c.balance);
        }
        // Reads the gem totals for gems and the gold totals for everything else, so the crystal
        // and coin cases also show that they leave the gold totals alone.
        EXPECT_EQ(gem ? s.earnGem : s.earnGold, c.type == RESOURCE_TYPE::CRYSTAL ? 0 : c.earned);
        EXPECT_EQ(gem ? s.spentGem : s.spentGold, c.type == RESOURCE_TYPE::CRYSTAL ? 0 : c.spent);
    }
    EXPECT_EQ(battle.coin, 0);  // coins change only through the battle map

    // The totals themselves stop at the ends of the range.
    user = UserData();
    // One step from each end, so that a change of ten has to stop at the limit: kMax - 1 + 10
    // gives kMax, and kMin + 1 - 10 gives kMin.
    user.gameStatistic.earnGold = kMax - 1;
    user.gameStatistic.spentGem = kMin + 1;
    GamePlayUtil::ResourceChange(RESOURCE_TYPE::GOLD, 10);
    user.gem = 100;
    GamePlayUtil::ResourceChange(RESOURCE_TYPE::GEM, -10);
    EXPECT_EQ(user.gameStatistic.earnGold, kMax);
    EXPECT_EQ(user.gameStatistic.spentGem, kMin);
    EXPECT_EQ(saves, 0);  // a change alone does not save
}

TEST_F(Resources, RewardsDropNegativesIgnoreCoinsAndSaveOnce) {
    ErrorLog log;
    // A missing reward is ignored quietly: no save, no fly-in, and no error line, since the count
    // of 1 further down belongs to the mixed reward.
    GamePlayUtil::GetResourceReward(nullptr, true);
    RewardConfig coinsOnly;
    coinsOnly.coin = 50;
    GamePlayUtil::GetResourceReward(&coinsOnly, true);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(flyIns.empty());

    RewardConfig mixed;
    mixed.gold = 5;
    // The negative part is dropped and reported while the positive parts are still paid, so one
    // bad entry does not cost the player the rest.
    mixed.gem = -3;
    mixed.crystal = 2;
    GamePlayUtil::GetResourceReward(&mixed, true);
    EXPECT_EQ(user.gold, 5);
    EXPECT_EQ(user.gem, 0);
    EXPECT_EQ(user.crystal, 2);
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(log.Last(), "RewardConfig has negative value");
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(flyIns.size(), 1u);
    EXPECT_EQ(flyIns[0].gem, 0);
    EXPECT_EQ(mixed.gem, -3);  // the caller's reward is left as it was

    // The flag governs only the fly-in. Without it the reward is still paid, 5 + 5 gold, and still
    // saved.
    GamePlayUtil::GetResourceReward(&mixed, false);
    EXPECT_EQ(user.gold, 10);
    EXPECT_EQ(flyIns.size(), 1u);
    EXPECT_EQ(saves, 2);
}

TEST_F(Resources, SpendingPaysOnlyWhatTheBalanceAllows) {
    user.gold = 300;
    int done = 0, failed = 0;
    // A price equal to the balance can be paid. Success runs the first action and saves; a refusal
    // runs the second and does not save.
    EXPECT_TRUE(GamePlayUtil::SpendResource(
        RESOURCE_TYPE::GOLD, 300, [&] { ++done; }, [&] { ++failed; }));
    EXPECT_EQ(user.gold, 0);
    EXPECT_EQ(user.gameStatistic.spentGold, -300);
    EXPECT_FALSE(GamePlayUtil::SpendResource(
        RESOURCE_TYPE::GOLD, 1, [&] { ++done; }, [&] { ++failed; }));
    EXPECT_FALSE(GamePlayUtil::SpendResource(RESOURCE_TYPE::GEM, 1));  // no actions given
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(saves, 1);
    // A price at the bottom of the range does not wrap into a gain.
    user.gem = 5;
    EXPECT_TRUE(GamePlayUtil::SpendResource(RESOURCE_TYPE::GEM, kMin));
    EXPECT_EQ(user.gem, kMax);
}

// Registration itself calls the observer, with gold and then gems, which the told lists and the
// armed flag below have to allow for. Adding the same observer twice neither registers nor tells
// it again.
TEST_F(Resources, ObserversHearOnceInOrderAndMayLeaveWhileTold) {
    Recorder a, b;
    GamePlayUtil::AddResourceChangeObserver(a);
    GamePlayUtil::AddResourceChangeObserver(a);
    EXPECT_EQ(a.told, (std::vector{RESOURCE_TYPE::GOLD, RESOURCE_TYPE::GEM}));

    // The leaver, once armed, takes itself and b off the list when it hears; b, after it in the
    // list, is not told that change.
    struct Leaver : ResourceChangeObserver {
        Recorder* other = nullptr;
        // Without this guard the leaver would take itself off during its own registration call,
        // before the change under test.
        bool armed = false;
        int heard = 0;
        void OnResourceChange(RESOURCE_TYPE) override {
            if (!armed) return;
            ++heard;
            GamePlayUtil::RemoveResourceObserver(*other);
            GamePlayUtil::RemoveResourceObserver(*this);
        }
    } leaver;
    leaver.other = &b;
    GamePlayUtil::AddResourceChangeObserver(leaver);
    GamePlayUtil::AddResourceChangeObserver(b);
    leaver.armed = true;
    // Drops what was heard on registration, so that the lists hold only the two changes that
    // follow.
    a.told.clear();
    b.told.clear();
    GamePlayUtil::ResourceChange(RESOURCE_TYPE::CRYSTAL, 1);
    GamePlayUtil::ResourceChange(RESOURCE_TYPE::COIN, 1);
    EXPECT_EQ(a.told, (std::vector{RESOURCE_TYPE::CRYSTAL, RESOURCE_TYPE::COIN}));
    // Told of the crystal change and gone before the coin change, whereas a, which stayed, hears
    // both.
    EXPECT_EQ(leaver.heard, 1);
    EXPECT_TRUE(b.told.empty());  // removed during the telling, before its turn
    GamePlayUtil::RemoveResourceObserver(a);

    // Set before registering because a new map observer is told the current earned gold and coins
    // at once, as the first two expected entries show. The second registration adds nothing, 4
    // arrives once, and 5 comes after the removal.
    battle.earnGold = 70;
    battle.coin = 9;
    MapRecorder m;
    GamePlayUtil::AddIMapResourceChange(m);
    GamePlayUtil::AddIMapResourceChange(m);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, 4);
    GamePlayUtil::RemoveIMapResourceChange(m);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, 5);
    const std::vector<std::pair<RESOURCE_TYPE, int64_t>> expected = {
        {RESOURCE_TYPE::GOLD, 70}, {RESOURCE_TYPE::COIN, 9}, {RESOURCE_TYPE::COIN, 4}};
    EXPECT_EQ(m.told, expected);
}

// Both observers outlive the view, so their silence can only come from the owner given at
// registration, not from their own end.
TEST_F(Resources, AnObserverWhoseOwnerIsGoneIsDropped) {
    Recorder wallet;
    MapRecorder counter;
    engine::SceneObject& view = engine::SceneObject::Create("ResourceBar");
    GamePlayUtil::AddResourceChangeObserver(wallet, &view);
    GamePlayUtil::AddIMapResourceChange(counter, &view);
    view.Destroy();
    // A frame is run so that the destruction is over before the next change is announced.
    clock.Advance(1.0 / 60);
    engine.Frame();
    wallet.told.clear();
    counter.told.clear();
    GamePlayUtil::ResourceChange(RESOURCE_TYPE::GOLD, 5);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, 3);
    EXPECT_TRUE(wallet.told.empty());
    EXPECT_TRUE(counter.told.empty());
}

}  // namespace
}  // namespace rulestest
