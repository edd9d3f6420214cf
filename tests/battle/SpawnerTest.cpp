// The enemy spawner: when each turn's units come, what a pause holds back, which waves of a run
// are played, the count of each wave's living enemies, and where new enemies stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ComponentList.h"
#include "battle/MapBase.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "data/ConfigHelper.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ResourceManager.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drives the enemy spawner with a virtual clock at 60 frames a second and compares what it sends,
// and when, with a table of waves built in code. Turn, Wave and Table nest into one configuration,
// which goes to SetInfo before StartSpawn names the first and last wave to play. StepFor then
// moves the time, while handlers set up beforehand collect wave starts, wave ends and logged
// errors. The timing tests use a spawner that only notes each enemy; the placement tests add a
// real one with a pool holder and a box to spawn in.
struct Spawn {
    std::string code;
    double at;
    int wave;
};

// Notes each enemy it would send instead of sending it.
class RecordingSpawner : public UnitSpawnerFixedTime {
public:
    // Null is also what the real spawner returns for a unit it can't send, so the waves here have
    // to keep their times without getting any unit.
    UnitBase* SpawnUnitEnemy(const std::string& codeName) override {
        spawned.push_back({codeName, engine::Engine::Current().GetTime().gameTime, currentWave});
        return nullptr;
    }
    std::vector<Spawn> spawned;
};

// The delay comes first, then the units are spread over spawnTime: two units with a delay of 1 and
// a spawnTime of 4 come at 1 s and 5 s.
UnitTurnFixedTimeCfg Turn(std::vector<std::pair<std::string, int>> units, float spawnTime, float delay) {
    UnitTurnFixedTimeCfg turn;
    for (auto& [code, count] : units) turn.listUnit.set(code, count);
    turn.spawnTime = spawnTime;
    turn.turnStartDelay = delay;
    return turn;
}

UnitWaveFixedTimeCfg Wave(std::vector<UnitTurnFixedTimeCfg> turns, float delay = 0) {
    UnitWaveFixedTimeCfg wave;
    // Turns are named from 1, not 0, in the order given.
    for (std::size_t i = 0; i < turns.size(); ++i) wave.listTurn.set("Turn" + std::to_string(i + 1), turns[i]);
    wave.waveStartDelay = delay;
    return wave;
}

SpawnFixedTimeCfg Table(std::vector<UnitWaveFixedTimeCfg> waves) {
    SpawnFixedTimeCfg table;
    // The names matter: the spawner looks a wave up as "Wave" and its number, and names it so in
    // its error when it is missing.
    for (std::size_t i = 0; i < waves.size(); ++i) table.listWave.set("Wave" + std::to_string(i + 1), waves[i]);
    return table;
}

struct SpawnerFixture : ::testing::Test {
    // The order of these members counts: the engine is built on the clock, and the services on the
    // engine, with the templates needing the resources. They are destroyed in the opposite order.
    engine::VirtualClock clock;
    engine::Engine engine{clock, 7};
    engine::Physics& physics = engine.AddService<engine::Physics>();
    engine::Resources& resources = engine.AddService<engine::Resources>(TILVARO_TEST_DATA "/spawner", "");
    engine::Templates& templates = engine.AddService<engine::Templates>(resources);
    // The configuration outlives a single test, so it is copied before a test can replace it, and
    // TearDown puts the copy back.
    GameConfig savedConfig = ConfigHelper::Config();
    MapBase* map = nullptr;
    RecordingSpawner* spawner = nullptr;
    std::vector<int> starts, ends;
    std::vector<float> durations;
    std::vector<std::string> errors;
    int listener = 0;

    void SetUp() override {
        app::RegisterAllComponents();
        engine.SetFixedStep(1.f / 60);
        SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        SceneObject::Create("Catalogue").AddComponent<ResourceManager>().Init();
        SceneObject& mapObject = SceneObject::Create("Map");
        map = &mapObject.AddComponent<MapBase>();
        // The real spawner sends nothing while this is false.
        map->isOnGoing = true;
        SceneObject& spawnerObject = SceneObject::Create("Spawner", &mapObject);
        spawner = &spawnerObject.AddComponent<RecordingSpawner>();
        spawner->Init(map);
        // Added before any StartSpawn, because the first wave is told inside that call.
        spawner->OnWaveStart.Add([this](int wave, float duration) {
            starts.push_back(wave);
            durations.push_back(duration);
        });
        spawner->OnWaveEnd.Add([this](int wave) { ends.push_back(wave); });
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and must not stay registered once the
        // fixture is gone.
        engine::Log::RemoveListener(listener);
        ConfigHelper::SetConfig(savedConfig);
    }

    void StepFor(double seconds) {
        // Adding a half rounds to the nearest frame instead of cutting down: 0.4 s is 24 frames
        // even if the product comes out just under 24.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            // The clock moves before the frame runs, so the frame already sees the new time.
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
    }
    std::vector<double> Times() const {
        std::vector<double> out;
        for (const Spawn& s : spawner->spawned) out.push_back(s.at);
        return out;
    }
};

void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
    // A wrong count leaves this helper at once, which keeps the indexes below in range; the
    // calling test itself goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    // Each wait ends on the first frame past its time, so later spawns may run a few frames late.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.1) << what << " #" << i;
}

TEST_F(SpawnerFixture, ATurnSpreadsItsUnitsEvenlyFromItsDelayToItsEnd) {
    struct Case {
        const char* what;
        UnitTurnFixedTimeCfg turn;
        std::vector<double> times;
    };
    // The gap is spawnTime divided by one less than the number of units: three units over 4 s are
    // 2 s apart, so a delay of 0.5 gives 0.5, 2.5 and 4.5. A single unit has no gap to divide and
    // comes at the end, at 1 + 3 = 4.
    const Case cases[] = {
        {"two units", Turn({{"A", 2}}, 4, 1), {1, 5}},
        {"one unit comes at the end", Turn({{"A", 1}}, 3, 1), {4}},
        {"three units", Turn({{"A", 3}}, 4, 0.5f), {0.5, 2.5, 4.5}},
        {"nothing to send", Turn({{"A", 0}}, 5, 2), {}},
    };
    for (const Case& c : cases) {
        spawner->spawned.clear();
        ends.clear();
        // Game time runs on from case to case, so each case measures from its own start.
        const double begin = engine.GetTime().gameTime;
        spawner->SetInfo(Table({Wave({c.turn})}));
        spawner->StartSpawn(1, 1);
        // Longer than the longest case, which ends at 5 s, so a wave is over before the next one
        // starts.
        StepFor(8);
        std::vector<double> times = Times();
        for (double& t : times) t -= begin;
        ExpectTimes(times, c.times, c.what);
        EXPECT_EQ(ends, std::vector<int>{1}) << c.what;
    }
}

TEST_F(SpawnerFixture, AnEmptyTurnEndsItsWaveAfterItsDelay) {
    spawner->SetInfo(Table({Wave({Turn({{"A", 0}}, 5, 2)})}));
    spawner->StartSpawn(1, 1);
    // Without units the spawnTime of 5 is not waited for. The wave is still on at 1.8 s and over
    // by 2.2 s, around its delay of 2.
    StepFor(1.8);
    EXPECT_TRUE(ends.empty());
    StepFor(0.4);
    EXPECT_EQ(ends, std::vector<int>{1});
}

TEST_F(SpawnerFixture, ABagSendsExactlyItsCountsInARandomOrder) {
    spawner->SetInfo(Table({Wave({Turn({{"A", 2}, {"B", 1}}, 2, 0)})}));
    std::vector<std::string> firsts;
    // If each of the three units is equally likely to come first, B stays away from the front in
    // all twelve runs with a chance of (2/3)^12, under 1 percent.
    for (int run = 0; run < 12; ++run) {
        spawner->spawned.clear();
        // The table is set just once, so a run must not use up the counts it draws from.
        spawner->StartSpawn(1, 1);
        StepFor(3);
        std::vector<std::string> codes;
        for (const Spawn& s : spawner->spawned) codes.push_back(s.code);
        firsts.push_back(codes.empty() ? "" : codes.front());
        // Sorted because only the counts are fixed, not the order.
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, (std::vector<std::string>{"A", "A", "B"}));
    }
    EXPECT_NE(std::count(firsts.begin(), firsts.end(), "B"), 0);
    EXPECT_NE(std::count(firsts.begin(), firsts.end(), "A"), 0);
}

TEST_F(SpawnerFixture, APauseHoldsBackOnlyTheNextUnit) {
    spawner->SetInfo(Table({Wave({Turn({{"A", 3}}, 4, 0)})}));
    spawner->StartSpawn(1, 1);
    StepFor(1);
    // The units are due at 0, 2 and 4 s. The second is held until the pause ends at 5, and the
    // third keeps its gap of 2 s after that one, so it comes at 7.
    spawner->SetPause(true);
    StepFor(4);
    EXPECT_EQ(spawner->spawned.size(), 1u);
    spawner->SetPause(false);
    StepFor(3);
    ExpectTimes(Times(), {0, 5, 7}, "paused from 1 s to 5 s");
}

TEST_F(SpawnerFixture, PlaysTheRunsWavesAndSkipsWhatTheTableLacks) {
    // Each wave holds one unit and lasts 1 s, so all three fit into the 7 s stepped below.
    const SpawnFixedTimeCfg three =
        Table({Wave({Turn({{"A", 1}}, 1, 0)}), Wave({Turn({{"B", 1}}, 1, 0)}), Wave({Turn({{"C", 1}}, 1, 0)})});
    struct Case {
        int first, last;
        std::vector<int> waves;
        const char* error;
    };
    const Case cases[] = {
        {1, 0, {}, nullptr},         // a last wave of 0 plays nothing
        {2, 2, {2}, nullptr},        //
        {1, 9, {1, 2, 3}, nullptr},  // cut to the table's size
        {5, 6, {}, "Start wave is out of config"},
    };
    for (const Case& c : cases) {
        starts.clear();
        errors.clear();
        spawner->SetInfo(three);
        spawner->StartSpawn(c.first, c.last);
        StepFor(7);
        EXPECT_EQ(starts, c.waves) << c.first << ".." << c.last;
        // The text is searched for among the errors, so others may stand beside it. A case with no
        // text checks the waves alone.
        if (c.error) {
            EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end()) << c.error;
        }
    }

    SpawnFixedTimeCfg gap = three;
    // Two waves remain, so a last wave of 2 still fits the table's size, but the name Wave2 is not
    // found. The run ends there and Wave3 is not played in its place.
    gap.listWave.erase("Wave2");
    starts.clear();
    errors.clear();
    spawner->SetInfo(gap);  // two waves, numbered 1 and 3
    spawner->StartSpawn(1, 2);
    StepFor(4);
    EXPECT_EQ(starts, std::vector<int>{1});
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Missing wave Wave2"), errors.end());
}

TEST_F(SpawnerFixture, TheFirstWaveIsToldBeforeTheStartReturns) {
    const UnitWaveFixedTimeCfg wave = Wave({Turn({{"A", 2}}, 3, 1), Turn({{"B", 4}}, 2, 0.5f)}, 1.5f);
    spawner->SetInfo(Table({wave}));
    spawner->StartSpawn(1, 1);
    // No frame has run yet. The assertion also guards the read of durations[0] below.
    ASSERT_EQ(starts, std::vector<int>{1});
    // The wave's delay of 1.5, then 1 + 3 for the first turn and 0.5 + 2 for the second: 8 s in
    // all.
    EXPECT_FLOAT_EQ(durations[0], 1.5f + 4 + 2.5f);
    // The count is the planned one, 2 + 4, known before a single enemy was sent.
    EXPECT_EQ(spawner->GetRemainEnemy(1), 6);
    StepFor(8.2);  // the wave lasts its planned length
    EXPECT_EQ(ends, std::vector<int>{1});
}

TEST_F(SpawnerFixture, TheLastEnemyOfAWaveClearsIt) {
    spawner->SetInfo(Table({Wave({Turn({{"A", 2}}, 1, 0)})}));
    spawner->StartSpawn(1, 1);
    std::vector<int> cleared;
    spawner->OnWaveClear.Add([&](int wave) { cleared.push_back(wave); });
    // The recording spawner makes no enemies, so they are made by hand. The wave number tells
    // RemoveEnemy which count to lower.
    auto enemy = [&](bool extra) -> UnitEnemy& {
        auto& e = SceneObject::Create("E").AddComponent<UnitEnemy>();
        e.wave = 1;
        e.isExtraUnit = extra;
        return e;
    };
    spawner->RemoveEnemy(&enemy(true));  // a summoned extra does not count
    EXPECT_EQ(spawner->GetRemainEnemy(1), 2);
    spawner->RemoveEnemy(&enemy(false));
    EXPECT_TRUE(cleared.empty());
    spawner->RemoveEnemy(&enemy(false));
    EXPECT_EQ(cleared, std::vector<int>{1});
    EXPECT_EQ(spawner->GetRemainEnemy(1), 0);
    spawner->RemoveEnemy(&enemy(false));  // nothing left to count
    // The count stays at 0 and the wave is not told as cleared a second time.
    EXPECT_EQ(cleared.size(), 1u);
}

// The real sending: from the code's pool, into a box, a boss at the spawner's own height.
struct PlacementFixture : SpawnerFixture {
    UnitSpawnerFixedTime* real = nullptr;
    void SetUp() override {
        // Runs first, since the code below needs the map, and the saved configuration is what
        // TearDown restores.
        SpawnerFixture::SetUp();
        GameConfig cfg;
        cfg.gamePlayCfg.unitEnemyCfg["Z_Walker"] = UnitEnemyConfig{};
        // Both entries are default ones, so only the code name can tell the boss from the walker.
        cfg.gamePlayCfg.unitEnemyCfg["Z_BossBrute"] = UnitEnemyConfig{};
        ConfigHelper::SetConfig(cfg);
        SceneObject& o = SceneObject::Create("RealSpawner", &map->Owner());
        o.SetPosition(Vec3{30, 1, 0});
        SceneObject& holder = SceneObject::Create("PoolHolder", &o);
        SceneObject& box = SceneObject::Create("Box", &o);
        // The spawner stands at x = 30, so the box is centred on 32 and, being 4 wide, reaches
        // from 30 to 34.
        box.SetLocalPosition(Vec3{2, 0, 0});
        auto& collider = box.AddComponent<engine::BoxCollider>();
        // The box only marks an area, and it must do so with its collider off.
        collider.SetEnabled(false);
        collider.SetSize({4, 1});
        real = &o.AddComponent<UnitSpawnerFixedTime>();
        real->poolHolder = &holder;
        real->spawnArea = {engine::Ref<engine::BoxCollider>(&collider)};
        real->Init(map);
        real->SetSpawnBoundHeight(3);
        real->SetInfo(Table({Wave({Turn({{"Z_Walker", 1}, {"Z_BossBrute", 1}}, 1, 0)})}));
    }
};

TEST_F(PlacementFixture, EnemiesComeFromTheirPoolIntoTheBoxesAndBossesAtTheSpawnersHeight) {
    ASSERT_EQ(real->unitsPool.size(), 2u);
    // The place in the box is drawn at random, so many draws are needed to catch one outside it.
    for (int i = 0; i < 40; ++i) {
        UnitBase* walker = real->SpawnUnitEnemy("Z_Walker");
        ASSERT_NE(walker, nullptr);
        const Vec3 at = walker->Owner().Position();
        EXPECT_GE(at.x, 30.f);
        EXPECT_LE(at.x, 34.f);
        EXPECT_GE(at.y, -0.5f);  // the box got a height of 3 around the spawner's y of 1
        EXPECT_LE(at.y, 2.5f);
        EXPECT_EQ(walker->Owner().Parent(), &map->Owner());
        UnitBase* boss = real->SpawnUnitEnemy("Z_BossBrute");
        ASSERT_NE(boss, nullptr);
        EXPECT_FLOAT_EQ(boss->Owner().Position().y, 1.f);
    }
    EXPECT_EQ(real->SpawnUnitEnemy("Z_Unknown"), nullptr);
    map->isOnGoing = false;
    EXPECT_EQ(real->SpawnUnitEnemy("Z_Walker"), nullptr);
}

TEST_F(PlacementFixture, ASpawnIsToldWithItsWave) {
    std::vector<std::string> told;
    // A missing unit would add " none" to the text, so the comparison below also shows that each
    // event carried its unit.
    real->OnUnitSpawn.Add([&](const std::string& code, int wave, UnitBase* unit) {
        told.push_back(code + "@" + std::to_string(wave) + (unit ? "" : " none"));
    });
    real->StartSpawn(1, 1);
    // Two units over 1 s come at 0 and 1 s, so both are out by now.
    StepFor(1.5);
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{"Z_BossBrute@1", "Z_Walker@1"}));
}

}  // namespace
