/*
 * Holds the battle templates, the rigs and the game configuration against each other, so that a
 * change in one that the others do not follow fails here. The enemy codes of the configuration
 * double as template names, and the attack times stored on a template are compared with the rig it
 * uses. The later tests go beyond stored data: they take hit points from a live unit, run a frame,
 * and read what its model and its bar then show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "battle/DeadFx.h"
#include "battle/UnitTextFx.h"
#include "data/GameConfig.h"
#include "data/RecordText.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/animation/RigRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "foundation/ProgressBar.h"

using namespace engine;

namespace {

using BattleTemplatesTest = ContentFixture;

// Instantiates each listed template under battle/ and then runs two frames, so errors logged after
// loading are caught as well as those met while loading.
TEST_F(BattleTemplatesTest, EveryBattleTemplateLoadsCleanly) {
    int count = 0;
    for (const std::string& path : templates.ListAll()) {
        // A match at position 0 means the path starts with the prefix; a path with "battle/"
        // further in is skipped.
        if (path.rfind("battle/", 0) != 0) continue;
        ++count;
        // Cleared for each template, so an error is reported under the path that caused it.
        templates.ClearErrors();
        ASSERT_NE(templates.Instantiate(path), nullptr) << path;
        EXPECT_TRUE(templates.Errors().empty()) << path << ": " << templates.Errors().front();
    }
    // Without a lower bound the test would pass on an empty list.
    EXPECT_GE(count, 12);
    Steps(2);
    // The tests have no atlases, so drawing finds no sprites; the content check looks those up.
    std::erase_if(errors, [](const std::string& e) { return e.find("no sprite") != std::string::npos; });
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The hit moment set on the template is the one the rig keys: the attack lands when the arm does.
float HitEventOf(const Rig& rig, const std::string& animation) {
    // The result is used unchecked, so the name must be one the rig holds. The first "hit" event
    // counts; without one the answer is -1, which cannot match a real hit time such as 0.3.
    const RigAnimation* a = rig.Data()->FindAnimation(animation);
    for (const RigEvent& e : a->events)
        if (e.name == "hit") return e.time;
    return -1;
}

// An enemy added to the configuration without a matching template fails here. The ASSERT checks
// end the whole test, so the enemies after a failing one are not looked at, while the EXPECT
// checks let the rest go on.
TEST_F(BattleTemplatesTest, EveryEnemyOfTheConfigurationHasAWholeTemplate) {
    const std::optional<std::string> text = resources.ReadText("Configs/GameConfig.json");
    ASSERT_TRUE(text);
    const GameConfig config = RecordFromText<GameConfig>(*text);
    // An empty configuration would otherwise skip the loop and pass.
    ASSERT_FALSE(config.gamePlayCfg.unitEnemyCfg.empty());
    for (const auto& [code, cfg] : config.gamePlayCfg.unitEnemyCfg) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(templates.Exists("battle/enemies/" + code));
        UnitBase& unit = MakeUnit("battle/enemies/" + code);
        EXPECT_EQ(unit.Owner().Tag(), "Enemy");
        ASSERT_NE(unit.Rigid(), nullptr);
        EXPECT_EQ(unit.Rigid()->Type(), BodyType::Dynamic);  // contacts need one dynamic body
        ASSERT_NE(unit.Collider(), nullptr);
        ASSERT_NE(unit.HpBar(), nullptr);
        // The search goes upwards from the bar, so the canvas may sit on the bar's own object or
        // on one above it.
        const Canvas* bar = unit.HpBar()->Owner().GetComponentInParent<Canvas>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsWorld());
        EXPECT_NE(unit.textFxHolder.Get(), nullptr);
        // The search includes inactive objects, since a death burst stays hidden until it is
        // played.
        EXPECT_NE(unit.Owner().GetComponentInChildren<DeadFx>(true), nullptr);

        UnitSkeletonModel& model = ModelOf(unit);
        ASSERT_NE(model.Skeleton(), nullptr);
        const Rig& rig = *model.Skeleton();
        for (const auto& [state, data] : model.aniNameDatas)
            for (const std::string& name : data.names) EXPECT_TRUE(rig.HasAnimation(name)) << name;
        // The loop above accepts an empty list of names, so these four states are checked for
        // having at least one.
        EXPECT_FALSE(model.aniNameDatas.at(MODEL_STATE::MOVE).names.empty());
        EXPECT_FALSE(model.aniNameDatas.at(MODEL_STATE::DETECT).names.empty());
        EXPECT_FALSE(model.aniNameDatas.at(MODEL_STATE::IDLE).names.empty());
        EXPECT_FALSE(model.aniNameDatas.at(MODEL_STATE::SLEEP).names.empty());
        ASSERT_FALSE(model.atkAniInfos.empty());
        for (const AtkAniInfo& attack : model.atkAniInfos) {
            // Duration and hit moment are stored on the template apart from the rig, so retiming
            // an attack in the rig means updating both here.
            EXPECT_FLOAT_EQ(attack.aniDuration, rig.Duration(attack.aniName)) << attack.aniName;
            EXPECT_NEAR(attack.procAtkTime, HitEventOf(rig, attack.aniName), 1e-4) << attack.aniName;
        }
        // Status effects hang above the head, the bar and texts above that.
        const float statusY = model.bottomFxHolder->Position().y;
        EXPECT_GT(statusY, model.GetHitPoint().Position().y);
        EXPECT_GT(unit.textFxHolder->Owner().Position().y, unit.HpBar()->Owner().Position().y);
        EXPECT_EQ(model.MeshRenderer()->sortingLayer, "YSortingLayer");
        EXPECT_TRUE(model.MeshRenderer()->Enabled());
    }
}

TEST_F(BattleTemplatesTest, BossesStandTallerThanTheirWave) {
    // The height of the top effect holder stands for the height of the unit. It is a world
    // position, so the comparison relies on all units being made at the same height.
    auto topOf = [this](const std::string& code) {
        UnitBase& unit = MakeUnit("battle/enemies/" + code);
        return ModelOf(unit).topFxHolder->Position().y;
    };
    // The margin is measured from the tallest of the four: if that one reached 2.0, each boss
    // would have to stand above 2.3.
    const float tallest = std::max({topOf("Z_Walker"), topOf("Z_Runner"), topOf("Z_Brute"), topOf("Z_Spitter")});
    EXPECT_GT(topOf("Z_BossBrute"), tallest + 0.3f);
    EXPECT_GT(topOf("Z_BossTitan"), tallest + 0.3f);
}

// The skins, animation sets and effects the half-health abilities switch between are on the
// templates and in the rigs.
TEST_F(BattleTemplatesTest, HalfHealthChangesShowOnTheEnemiesThatHaveThem) {
    // Empty skin lists leave only the animations to check, and a null moveAfter skips the walk.
    struct Case {
        const char* code;
        std::vector<std::string> skinsBefore, skinsAfter;
        const char* attackAfter;  // the only attack once changed
        const char* moveAfter;    // the walk once changed, or nothing
    };
    const Case cases[] = {
        {"Z_Brute", {"enemy/brute/extra/shield"}, {"enemy/brute/extra/torso_torn"}, "attack", nullptr},
        {"Z_BossBrute", {"enemy/boss_bulk/extra/hat"}, {"enemy/boss_bulk/extra/eyes_angry"}, "attack2", nullptr},
        {"Z_BossTitan", {}, {}, "attack2", "walk2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UnitBase& unit = MakeUnit(std::string("battle/enemies/") + c.code, UNIT_TEAM::ENEMY, 2);
        UnitSkeletonModel& model = ModelOf(unit);
        // Looks through the pieces the rig shows at this moment, so the answer can change after
        // the unit is hurt.
        auto wears = [&model](const std::string& sprite) {
            std::vector<Rig::Piece> pieces;
            model.Skeleton()->CollectPieces(pieces);
            for (const Rig::Piece& p : pieces)
                if (*p.sprite == sprite) return true;
            return false;
        };
        for (const std::string& s : c.skinsBefore) EXPECT_TRUE(wears(s)) << s;
        for (const std::string& s : c.skinsAfter) EXPECT_FALSE(wears(s)) << s;
        EXPECT_EQ(model.PickAtkAni().aniName, "attack");
        // Out of 100 hit points this leaves 49, just under half.
        unit.HPChange(-51);
        Step();
        for (const std::string& s : c.skinsAfter) EXPECT_TRUE(wears(s)) << s;
        EXPECT_EQ(model.PickAtkAni().aniName, c.attackAfter);
        if (c.moveAfter) {
            model.SetState(MODEL_STATE::MOVE);
            EXPECT_EQ(model.Skeleton()->Current(), c.moveAfter);
        }
        // The change shows: something flies off.
        int flying = 0;
        // Slots may be empty. The particles of all effects are added up, so it does not matter
        // which of them plays for a given enemy.
        for (const auto& fx : model.specialFxs)
            if (fx) flying += fx->ParticleCount();
        EXPECT_GT(flying, 0);
    }
}

TEST_F(BattleTemplatesTest, TheHitPointBarHangsOverItsUnitInTheWorld) {
    // Maps world to target as x = 540 + 100x and y = 960 - 100y, so the unit at (-2, -1) lands on
    // (340, 1060).
    ui.SetWorldToTargetSource([] { return Affine{100, 0, 0, -100, 540, 960}; });
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker");
    unit.Owner().SetPosition(Vec2{-2, -1});
    unit.HpBar()->Owner().SetActive(true);
    unit.HPChange(-50);  // half
    Step();
    const Canvas& bar = *unit.HpBar()->Owner().GetComponent<Canvas>();
    // Centred over the unit, 0.2 units high, half filled: the fill ends at the bar's middle.
    const Vec2 centre = bar.CanvasToTarget({0, 0});
    // Target y grows downwards, so the bar's height above the unit is subtracted: a bar 1.5 units
    // up would be centred at y = 910.
    const Vec2 expected = Vec2{540 - 200, 960 + 100} - Vec2{0, unit.HpBar()->Owner().LocalPosition().y * 100};
    EXPECT_NEAR(centre.x, expected.x, 0.01);
    EXPECT_NEAR(centre.y, expected.y, 0.01);
    EXPECT_FLOAT_EQ(unit.HpBar()->CurValue(), 50);
    // The fill runs from 14 when empty to 100 when full, so half health gives 14 + 43 = 57.
    EXPECT_NEAR(unit.HpBar()->BarSize(), 14 + (100 - 14) * 0.5f, 0.01);
    // Hidden with its unit.
    unit.SetShow(false);
    EXPECT_FALSE(bar.Enabled());
}

}  // namespace
