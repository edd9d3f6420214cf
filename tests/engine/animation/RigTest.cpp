/*
 * Plays a small test rig and the real zombie and checks what they show. RigData::Parse turns JSON
 * text into shared data and collects mistakes as strings; a Rig holding that data advances its
 * animations, mixes them into a pose of bones and hands out the visible pieces. Some tests move
 * time by hand with Advance, while those about clocks and loading go through the engine's frames,
 * where one Step is 0.125 seconds. RigFixture writes events and ends into one list, so that their
 * order can be checked.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using engine::test::AnimationFixture;

namespace {

// An arm on a root and a hand on the arm; the hand can hold a fist or an open palm.
const char* kArm = R"({
  "bones": [ {"name": "root"},
             {"name": "arm", "parent": "root", "x": 10, "rotation": 90},
             {"name": "hand", "parent": "arm", "x": 5, "scaleX": 2} ],
  "slots": [ {"name": "arm", "bone": "arm", "attachment": "arm"},
             {"name": "hand", "bone": "hand", "attachment": "fist", "color": "#ff0000"},
             {"name": "hat", "bone": "root", "attachment": "hat"} ],
  "skins": {
    "default": { "arm": { "arm": {"sprite": "t/arm", "x": 2} },
                 "hand": { "fist": {"sprite": "t/fist"}, "open": {"sprite": "t/open"} } },
    "cone": { "hand": { "fist": {"sprite": "t/cone_fist"} } },
    "hat": { "hat": { "hat": {"sprite": "t/hat"} }, "hand": { "fist": {"sprite": "t/hat_fist"} } } },
  "animations": {
    "wave": { "loop": true, "duration": 1,
      "bones": { "arm": { "rotate": [ {"time": 0, "value": 0, "ease": "OutQuad"}, {"time": 1, "value": -90} ] } },
      "slots": { "hand": { "attachment": [ {"time": 0.5, "value": "open"} ],
                           "color": [ {"time": 0, "value": "#ffffff"}, {"time": 1, "value": "#00000000"} ] } },
      "events": [ {"time": 0.5, "name": "wave"} ] },
    "attack": { "duration": 0.5,
      "bones": { "hand": { "translate": [ {"time": 0, "value": [0, 0], "ease": "InQuad"}, {"time": 0.5, "value": [4, 0]} ],
                           "scale": [ {"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [0.5, 3]} ] } },
      "slots": { "hand": { "attachment": [ {"time": 0, "value": null} ] } },
      "events": [ {"time": 0.3, "name": "hit"} ] } } })";

// Parses kArm afresh for each caller. The expectation makes a mistake in the JSON fail here and
// not as a puzzling pose later.
std::shared_ptr<const RigData> ArmRig() {
    std::vector<std::string> errors;
    auto rig = RigData::Parse(kArm, "rigs/arm.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return rig;
}

// Compares by coordinate with room for rounding: a turn by 90 degrees in floats need not give an
// exact 0.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

// A unit with the arm rig, loaded and listened to before a test body starts. The base is built
// first, so its engine is there when the unit is created.
struct RigFixture : AnimationFixture {
    SceneObject& unit = SceneObject::Create("Unit");
    Rig& rig = unit.AddComponent<Rig>();
    std::vector<std::string> heard;
    RigFixture() {
        // With no default mix a plain Play switches poses at once; a test that wants a crossfade
        // passes its length to Play.
        rig.defaultMix = 0;
        rig.SetData(ArmRig());
        rig.OnEvent([this](const std::string& a, const std::string& e) { heard.push_back(a + ":" + e); });
        rig.OnComplete([this](const std::string& a) { heard.push_back(a + ":end"); });
    }
    // The name has to be a bone of the rig, as the found index goes into the pose unchecked.
    const RigPose::Bone& Bone(const char* name) const {
        return rig.Pose().bones[static_cast<std::size_t>(rig.Data()->FindBone(name))];
    }
    // Sprite names of the visible pieces, which for kArm follow its slots: arm, hand, hat. A slot
    // that shows nothing leaves no gap, so later names move up.
    std::vector<std::string> Sprites() const {
        std::vector<Rig::Piece> pieces;
        rig.CollectPieces(pieces);
        std::vector<std::string> out;
        for (const auto& p : pieces) out.push_back(*p.sprite);
        return out;
    }
};

}  // namespace

TEST_F(RigFixture, BonesChainTheirTransformsAndPiecesSitOnThem) {
    ExpectNear(Bone("hand").world.Apply({0, 0}), {10, 5});  // 5 along an arm turned up
    ExpectNear(Bone("hand").world.Apply({1, 0}), {10, 7});  // the hand's own x is doubled
    std::vector<Rig::Piece> pieces;
    rig.CollectPieces(pieces);
    ASSERT_EQ(pieces.size(), 2u);  // the hat slot shows nothing without a skin that has a hat
    // The arm's picture sits 2 along its bone, and the bone starts at (10, 0) turned by 90
    // degrees, so the piece lands at (10, 2).
    ExpectNear(pieces[0].transform.Apply({0, 0}), {10, 2});
    EXPECT_EQ(pieces[1].color, Color(1, 0, 0, 1));
    rig.color = Color(1, 1, 1, 0.3f);
    // The vector still holds the earlier pieces; index 1 shows the new alpha only if collecting
    // replaces them.
    rig.CollectPieces(pieces);
    EXPECT_FLOAT_EQ(pieces[1].color.a, 0.3f);
}

// Keys change the setup pose in a way that depends on the channel: rotation and translation add to
// it, scale and colour multiply it.
TEST_F(RigFixture, KeysInterpolateWithTheirEasingOverTheSetupPose) {
    rig.Play("wave", true);
    rig.Advance(0.5f);
    EXPECT_FLOAT_EQ(Bone("arm").rotation, 90 - 90 * 0.75f);  // OutQuad at a half is 0.75
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"t/arm", "t/open"}));
    std::vector<Rig::Piece> pieces;
    rig.CollectPieces(pieces);
    // Half way from white to clear black is 0.5 in all four channels; times the setup red (1, 0,
    // 0, 1) this gives (0.5, 0, 0, 0.5).
    EXPECT_NEAR(pieces[1].color.r, 0.5f, 1e-5);  // setup red times the keyed half-grey
    EXPECT_NEAR(pieces[1].color.g, 0, 1e-5);
    EXPECT_NEAR(pieces[1].color.a, 0.5f, 1e-5);

    rig.Play("attack", false);
    // This is the middle of a 0.5 second animation. InQuad makes it a quarter of the move, 5 + 1 =
    // 6, while the scale keys name no ease and run evenly to (0.75, 2).
    rig.Advance(0.25f);
    EXPECT_FLOAT_EQ(Bone("hand").position.x, 5 + 4 * 0.25f);  // InQuad
    EXPECT_EQ(Bone("hand").scale, (Vec2{2 * 0.75f, 2}));      // scale multiplies the setup
    EXPECT_EQ(Sprites(), std::vector<std::string>{"t/arm"});  // a null key hides the slot
    rig.Stop();
    EXPECT_FLOAT_EQ(Bone("arm").rotation, 90);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"t/arm", "t/fist"}));
}

// An event fires in the step that passes its time, so the steps are chosen around 0.3: they add up
// to 0.28125 and then to 0.3125.
TEST_F(RigFixture, EventsAndEndsComeOnceAtTheirMoment) {
    rig.Play("attack", false);
    for (float t : {0.125f, 0.125f, 0.03125f}) rig.Advance(t);
    EXPECT_TRUE(heard.empty());
    rig.Advance(0.03125f);  // 0.3 passed
    EXPECT_EQ(heard, std::vector<std::string>{"attack:hit"});
    rig.Advance(1);
    // A finished animation must not report its end a second time.
    rig.Advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"attack:hit", "attack:end"}));
    EXPECT_FLOAT_EQ(Bone("hand").position.x, 9);  // holds its last frame

    heard.clear();
    rig.Play("wave", true);
    // A pass lasts 1 second, so 2.75 covers the event at 0.5, 1.5 and 2.5 and the ends at 1 and 2.
    // A looping animation reports an end for each pass.
    rig.Advance(2.75f);  // one long step over several passes misses nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"wave:wave", "wave:end", "wave:wave", "wave:end", "wave:wave"}));
}

// The last skin in the list that has the attachment wins, and the default fills what is left. Both
// cone and hat bring a fist, so their order decides the fist, while the hat itself shows either
// way.
TEST_F(RigFixture, SkinsReplaceTheDefaultAttachmentsLaterSkinsFirst) {
    rig.SetSkin("cone");
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"t/arm", "t/cone_fist"}));
    rig.SetSkins({"cone", "hat"});
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"t/arm", "t/hat_fist", "t/hat"}));
    rig.SetSkins({"hat", "cone"});
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"t/arm", "t/cone_fist", "t/hat"}));
    rig.SetSkin("");
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"t/arm", "t/fist"}));
}

// The old animation keeps running during the mix while its weight goes over to the new one: 0.1 of
// 0.2 seconds gives half each.
TEST_F(RigFixture, ACrossfadeBlendsTheOldPoseIntoTheNew) {
    rig.Play("wave", true);
    rig.Advance(0.25f);
    rig.Play("attack", false, 0.2f);
    rig.Advance(0.1f);
    // Half way through the mix: the wave (still moving, now at 0.35) and the attack at 0.1.
    const float wave = 90 - 90 * EaseValue(Ease::OutQuad, 0.35f);
    // OutQuad at 0.35 is 0.5775, so the wave holds the arm at 38.025 degrees. The attack has no
    // keys for the arm and counts as the setup 90, which makes the mean 64.0125.
    EXPECT_NEAR(Bone("arm").rotation, (wave + 90) / 2, 1e-4);
    // 0.1 of 0.5 seconds is 0.2, which InQuad makes 0.04; at half weight the hand moves 0.08 from
    // its setup 5.
    EXPECT_NEAR(Bone("hand").position.x, 5 + 4 * 0.04f / 2, 1e-4);
    rig.Advance(0.1f);
    EXPECT_FLOAT_EQ(Bone("arm").rotation, 90);
    EXPECT_EQ(rig.Current(), "attack");
}

TEST_F(RigFixture, QueuedAnimationsFollowAndTheClockIsChosen) {
    rig.Play("attack", false);
    // The queued wave waits for the attack's end at 0.5, which the fourth step reaches.
    rig.Queue("wave", true);
    Steps(3);  // game time: 0.375
    EXPECT_EQ(rig.Current(), "attack");
    Step();
    EXPECT_EQ(rig.Current(), "wave");
    engine.SetTimeScale(0);
    Steps(2);
    EXPECT_EQ(rig.AnimationTime(), 0);
    rig.realTime = true;
    rig.timeScale = 2;
    // Real time ignores the engine's zero scale, but the rig's own scale still counts: 0.125 * 2 =
    // 0.25.
    Step();
    EXPECT_FLOAT_EQ(rig.AnimationTime(), 0.25f);
    // A character in a paused interface is stepped by hand only.
    rig.manual = true;
    Steps(4);
    EXPECT_FLOAT_EQ(rig.AnimationTime(), 0.25f);
    // Stepping by hand goes through the rig's scale too: 0.25 + 0.02 * 2 = 0.29.
    rig.Advance(0.02f);
    EXPECT_FLOAT_EQ(rig.AnimationTime(), 0.29f);
    rig.Play("nothing", false);  // unknown: logged, the wave goes on
    EXPECT_EQ(rig.Current(), "wave");
}

// Listeners run in the middle of Advance, so the rig has to cope with its animation, or its owner,
// changing under it. OnEvent adds a listener beside the fixture's and doesn't replace it.
TEST_F(RigFixture, AListenerMayPlayAnotherAnimationOrDestroyTheUnit) {
    rig.OnEvent([this](const std::string&, const std::string& e) {
        if (e == "hit") rig.Play("wave", true);
    });
    rig.Play("attack", false);
    // The step passes the hit at 0.3 with 0.7 to go. That rest isn't given to the wave, or its
    // event at 0.5 would be in the list too.
    rig.Advance(1);
    // The attack's end never came: the hit moved on to the wave.
    EXPECT_EQ(heard, std::vector<std::string>{"attack:hit"});
    EXPECT_EQ(rig.Current(), "wave");
    rig.OnEvent([this](const std::string&, const std::string&) { unit.Destroy(); });
    // Afterwards only the fixture's own list is read, as the rig belongs to the destroyed unit.
    rig.Advance(0.6f);
    EXPECT_EQ(heard, (std::vector<std::string>{"attack:hit", "wave:wave"}));
}

// Only the first error is looked at: it must begin with the path and contain the message, so the
// wording around that part is free to change.
TEST(RigData, MistakesAreReportedWithTheFileAndPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"bones": []})", "it has no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bone \"a\": parent \"b\" is unknown or listed later"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone \"a\": needs a name of its own"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slot \"s\": unknown bone \"x\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "z"}]})",
         "slot \"s\" shows \"z\", which no skin has"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"q": {}}}})", "unknown slot \"q\""},
        {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"b": {}}}}})",
         "animation \"w\": unknown bone \"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": {"w": {"slots": {"s": {"attachment": [{"time": 0, "value": "gone"}]}}}}})",
         "slot \"s\" has no attachment \"gone\""},
        {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": 0, "value": [1, 2]}]}}}}})",
         "should have 1 number(s)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        RigData::Parse(c.json, "rigs/x.json", errors);
        ASSERT_FALSE(errors.empty()) << c.json;
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // starts-with check.
        EXPECT_EQ(errors.front().rfind("rigs/x.json: ", 0), 0u) << errors.front();
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
}

// The zombie every battle shows: it must read cleanly, have what units ask of it, and draw only
// pieces that exist as art.
TEST(RigData, TheZombieRigIsCompleteAndDrawsOnlyExistingArt) {
    const auto dir = engine::test::ContentDir();
    std::ifstream in(dir / "rigs/zombie.json");
    ASSERT_TRUE(in) << "no zombie rig";
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    auto rig = RigData::Parse(text.str(), "rigs/zombie.json", errors);
    ASSERT_TRUE(rig);
    EXPECT_TRUE(errors.empty()) << errors.front();
    struct Want {
        const char* name;
        bool loop;
    };
    for (const Want& w : {Want{"idle", true}, Want{"walk", true}, Want{"sleep", true}, Want{"notice", false},
                          Want{"attack", false}, Want{"hurt", false}}) {
        const RigAnimation* a = rig->FindAnimation(w.name);
        ASSERT_TRUE(a) << w.name;
        EXPECT_EQ(a->loop, w.loop) << w.name;
        EXPECT_GT(a->duration, 0) << w.name;
    }
    const RigAnimation& attack = *rig->FindAnimation("attack");
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].name, "hit");
    EXPECT_LT(attack.events[0].time, attack.duration);
    // A set, so a sprite shared by several skins is looked up once. The count below keeps a rig
    // with hardly any pieces from passing the file check for want of names.
    std::set<std::string> sprites;
    for (const RigSkin& skin : rig->skins)
        for (const auto& slot : skin.slots)
            for (const auto& [name, a] : slot) sprites.insert(a.sprite);
    EXPECT_GE(sprites.size(), 10u);
    for (const std::string& s : sprites) EXPECT_TRUE(std::filesystem::exists(dir / "art" / (s + ".svg"))) << s;
}

TEST_F(AnimationFixture, ARigNamedByATemplateLoadsOnceAndPlaysItsFirstAnimation) {
    Resources resources(engine::test::ContentDir(), engine::test::ContentDir());
    Animators& service = engine.AddService<Animators>(&resources);
    (void)animators;
    std::vector<Rig*> rigs;
    for (int i = 0; i < 2; ++i) {
        SceneObject& zombie = SceneObject::Create("Zombie");
        zombie.BeginCreation();  // as the template loader does: fields first, then the hooks
        Rig& rig = zombie.AddComponent<Rig>();
        rig.rig = "zombie";
        rig.skin = "cone";
        rig.animation = "walk";
        // The fields must be set by now, since the hooks that use them run here.
        zombie.FinishCreation();
        rigs.push_back(&rig);
    }
    // The same object, not two with equal contents: the second rig reuses what the first one
    // loaded.
    EXPECT_EQ(rigs[0]->Data(), rigs[1]->Data());
    Steps(3);
    EXPECT_EQ(rigs[0]->Current(), "walk");
    EXPECT_FLOAT_EQ(rigs[0]->AnimationTime(), 0.375f);
    std::vector<Rig::Piece> pieces;
    rigs[0]->CollectPieces(pieces);
    bool cone = false;
    for (const auto& p : pieces) cone = cone || *p.sprite == "zombie/cone";
    EXPECT_TRUE(cone);
    EXPECT_TRUE(service.Errors().empty());
    EXPECT_EQ(service.Rig("ghoul"), nullptr);
    // Asking again gives null again but adds no second error, so a missing rig is reported once.
    EXPECT_EQ(service.Rig("ghoul"), nullptr);
    EXPECT_EQ(service.Errors(), std::vector<std::string>{"rigs/ghoul.json: missing"});
}
