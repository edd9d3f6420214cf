/*
 * Drives animators from controllers written as JSON: parameters trigger transitions between
 * states, states play clips, and clips key properties, fire events and report their end. The door
 * fixture parses one such controller and collects events and clip ends in a list, so tests can
 * check order as well as values. Steps last 0.125 s unless stated, which makes the clip times
 * exact. Later tests cover UI objects, the messages for faulty files and the project's own view
 * controllers.
 */
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PropertyTarget.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using engine::test::AnimationFixture;

namespace {

// A door that opens on a bool, shakes on a trigger and settles after its opening clip.
const char* kDoor = R"({
  "parameters": { "Open": "bool", "Knock": "trigger", "Speed": {"type": "float", "default": 1} },
  "clips": {
    "closed": { "tracks": [ {"path": "Leaf", "property": "rotation", "keys": [ {"time": 0, "value": 0} ]} ] },
    "opening": { "length": 1, "tracks": [
        {"path": "Leaf", "property": "rotation", "keys": [ {"time": 0, "value": 0, "ease": "InQuad"}, {"time": 1, "value": 90} ]},
        {"path": "Leaf/Light", "property": "active", "keys": [ {"time": 0, "value": false}, {"time": 0.5, "value": true} ]},
        {"path": "", "property": "color", "keys": [ {"time": 0, "value": "#000000"}, {"time": 1, "value": "#ffffff80"} ]} ],
      "events": [ {"time": 0.25, "name": "creak"} ] },
    "open": { "loop": true, "length": 0.5, "events": [ {"time": 0, "name": "tick"} ] },
    "knock": { "length": 0.25 }
  },
  "states": { "closed": {"clip": "closed"}, "opening": {"clip": "opening", "speedParameter": "Speed"},
              "open": {"clip": "open"}, "knocked": {"clip": "knock"} },
  "start": "closed",
  "transitions": [
    { "from": "closed", "to": "opening", "conditions": [ {"param": "Open", "is": true} ] },
    { "from": "opening", "to": "open", "exitTime": 1 },
    { "from": "open", "to": "closed", "conditions": [ {"param": "Open", "is": false} ] },
    { "from": "*", "to": "knocked", "conditions": [ {"param": "Knock"} ] },
    { "from": "knocked", "to": "closed", "exitTime": 1 }
  ] })";

// Stands in for a sprite: takes colour through the generic property interface.
class Tinted : public Component, public PropertyTarget {
public:
    Color color;
    // Returns whether the name is one it takes. The values are indexed without a size check, so
    // the caller must pass one float for alpha and four for color.
    bool SetAnimatedProperty(std::string_view name, std::span<const float> v) override {
        if (name == "alpha") color.a = v[0];
        if (name == "color") color = {v[0], v[1], v[2], v[3]};
        return name == "alpha" || name == "color";
    }
    // Offers no current value for any property and leaves the output span untouched.
    bool GetAnimatedProperty(std::string_view, std::span<float>) const override { return false; }
};

// A Graphic that draws nothing; it gives the animator a colour to change and a dirty flag to
// raise.
class Plain : public Graphic {
public:
    void Populate(std::vector<UiMesh>&, const Rect&) override {}
};

// The object names must match the track paths in the controller: "Leaf" and "Leaf/Light" are
// looked up from the door, and the empty path is the door itself.
struct AnimatorFixture : AnimationFixture {
    SceneObject& door = SceneObject::Create("Door");
    SceneObject& leaf = SceneObject::Create("Leaf", &door);
    SceneObject& light = SceneObject::Create("Light", &leaf);
    Tinted& tint = door.AddComponent<Tinted>();
    Animator& animator = door.AddComponent<Animator>();
    std::vector<std::string> heard;

    AnimatorFixture() {
        std::vector<std::string> errors;
        animator.SetController(AnimatorController::Parse(kDoor, "door.json", errors));
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Each listener keeps its own copy of the name pointer. The pointers refer to string
        // literals, so they stay valid after the loop.
        for (const char* clip : {"opening", "knock", "open"})
            animator.OnClipEnd(clip, [this, clip] { heard.push_back(std::string("end:") + clip); });
        for (const char* event : {"creak", "tick"}) animator.OnEvent(event, [this, event] { heard.push_back(event); });
    }
};

}  // namespace

TEST_F(AnimatorFixture, ABoolStartsAClipThatKeysChildrenWithEasingAndEndsIntoTheNextState) {
    EXPECT_EQ(animator.CurrentState(), "closed");
    Steps(2);
    EXPECT_EQ(animator.CurrentState(), "closed");
    animator.SetBool("Open", true);
    // The transition costs no time: the first of these steps both enters "opening" and advances
    // it, so four steps make 0.5 s.
    Steps(4);  // half way through "opening"
    EXPECT_EQ(animator.CurrentState(), "opening");
    EXPECT_FLOAT_EQ(leaf.LocalRotation(), 22.5f);  // 90 * 0.5^2
    // The key that switches the light on sits at exactly 0.5 s, so a key counts as soon as its
    // time is reached.
    EXPECT_TRUE(light.ActiveSelf());
    // "#000000" gives no alpha and counts as 1, while the 80 at the end of the second key is
    // 128/255. Half way between them is about 0.751.
    EXPECT_FLOAT_EQ(tint.color.a, 1 + (128 / 255.f - 1) / 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"creak"}));
    // This brings the clip to 1 s. Its end is reported in that same step, while the change of
    // state waits for the next one.
    Steps(4);
    EXPECT_FLOAT_EQ(leaf.LocalRotation(), 90);
    EXPECT_EQ(heard, (std::vector<std::string>{"creak", "end:opening"}));
    Step();  // the exit-time transition
    EXPECT_EQ(animator.CurrentState(), "open");
    Steps(8);  // a looping clip: its event each pass, no end
    // Nine steps since entering "open" make 1.125 s of a 0.5 s loop, with ticks at 0, 0.5 and 1.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "tick"), 3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "end:open"), 0);
    animator.SetBool("Open", false);
    Step();
    EXPECT_EQ(animator.CurrentState(), "closed");
    // The "closed" clip keys the rotation to 0, which is what brings the leaf back.
    EXPECT_FLOAT_EQ(leaf.LocalRotation(), 0);
}

TEST_F(AnimatorFixture, ATriggerIsUsedOnceAndAnyStateDoesNotReenterOnABool) {
    animator.SetTrigger("Knock");
    Step();
    EXPECT_EQ(animator.CurrentState(), "knocked");
    // Reading a trigger as a bool shows whether it is still waiting; the transition has used it
    // up.
    EXPECT_FALSE(animator.GetBool("Knock"));
    // The knock lasts 0.25 s, so its end has come by now and is heard exactly once.
    Steps(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"end:knock"}));
    Step();
    EXPECT_EQ(animator.CurrentState(), "closed");
    // Set again while knocked: it is used again, so the knock restarts.
    animator.SetTrigger("Knock");
    Step();
    animator.SetTrigger("Knock");
    Step();
    EXPECT_EQ(animator.CurrentState(), "knocked");
    // Without the restart two steps would have passed in this state, 0.25 s. After it there is
    // just one, 0.125 s.
    EXPECT_LT(animator.StateTime(), 0.2f);
}

TEST_F(AnimatorFixture, SpeedRealTimeAndListenersThatChangeTheState) {
    // "opening" takes its speed from this parameter, so each step covers 0.25 s of the clip and
    // the first one reaches the creak.
    animator.SetFloat("Speed", 2);
    animator.SetBool("Open", true);
    engine.SetTimeScale(0);
    Steps(4);
    EXPECT_EQ(animator.StateTime(), 0);  // game time is stopped
    // From here on the animator follows real time, which runs on although the time scale is still
    // 0.
    animator.realTime = true;
    // The creak sends the door back: the rest of the clip's events and its end never come.
    animator.OnEvent("creak", [this] { animator.Play("knocked"); });
    Steps(2);
    EXPECT_EQ(animator.CurrentState(), "knocked");
    // Both listeners of the creak are told, the fixture's and the one above. Neither "end:opening"
    // nor "end:knock" has been heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"creak"}));
}

TEST_F(AnimatorFixture, ItStepsOnlyWhileLiveAndUiObjectsMoveByTheirAnchors) {
    animator.SetBool("Open", true);
    door.SetActive(false);
    Steps(4);
    door.SetActive(true);
    // The steps taken while the door was inactive are not made up for when it returns.
    EXPECT_EQ(animator.StateTime(), 0);

    SceneObject& panel = SceneObject::Create("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    auto& image = panel.AddComponent<Plain>();
    auto& a = panel.AddComponent<Animator>();
    std::vector<std::string> errors;
    // No start state is named; the animator begins in the only one there is.
    a.SetController(AnimatorController::Parse(R"({ "clips": { "in": { "tracks": [
        {"property": "position", "keys": [ {"time": 0, "value": [0, -100]}, {"time": 1, "value": [0, 0]} ]},
        {"property": "alpha", "keys": [ {"time": 0, "value": 0}, {"time": 1, "value": 1} ]} ] } },
        "states": { "in": {"clip": "in"} } })",
                                              "panel.json", errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Clears the flag left from setup, so that a dirty image at the end can be put down to the
    // animation.
    image.ClearDirty();
    Steps(4);
    // Half way through a one-second clip: -100 has risen to -50, and alpha from 0 to 0.5.
    EXPECT_EQ(rect.anchoredPosition, (Vec2{0, -50}));
    // With a RectTransform present, "position" drives the anchored position and leaves the
    // object's own local position alone.
    EXPECT_EQ(panel.LocalPosition(), (Vec3{}));
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
    EXPECT_TRUE(image.Dirty());
}

// Needs no fixture, because parsing works without an engine.
TEST(AnimatorController, MistakesAreReportedWithTheFileAndPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // A state written as {} has no clip and is accepted, which lets a case carry just the mistake
    // it is about. A scale key takes two numbers, so the single 3 is refused.
    const Case cases[] = {
        {"[1]", "expected an object"},
        {R"({"states": {}})", "it has no states"},
        {R"({"states": {"a": {"clip": "nope"}}})", "state \"a\": unknown clip \"nope\""},
        {R"({"states": {"a": {}}, "start": "b"})", "unknown start state \"b\""},
        {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "z"}]})", "unknown state in \"a\" -> \"z\""},
        {R"({"states": {"a": {}}, "transitions": [{"to": "a", "conditions": [{"param": "X", "is": true}]}]})",
         "unknown parameter \"X\""},
        {R"({"clips": {"c": {"tracks": [{"property": "scale", "keys": [{"time": 0, "value": 3}]}]}}, "states": {"a": {}}})",
         "clip \"c\": a key's value should have 2 number(s)"},
        {R"({"clips": {"c": {"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": "Wobbly"}]}]}},
            "states": {"a": {}}})",
         "unknown ease \"Wobbly\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        AnimatorController::Parse(c.json, "animators/x.json", errors);
        // Stops the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.json;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file name.
        EXPECT_EQ(errors.front().rfind("animators/x.json: ", 0), 0u) << errors.front();
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
}

TEST_F(AnimationFixture, TheViewAnimatorsPopInAndFadeOutAndSayWhenTheyAreDone) {
    Resources resources(engine::test::ContentDir(), engine::test::ContentDir());
    // Unlike the fixture's own service, this one is given resources and can load controllers by
    // name. The rest of the test goes through it.
    Animators& service = engine.AddService<Animators>(&resources);
    (void)animators;
    for (const char* name : {"popup", "view"}) {
        SCOPED_TRACE(name);
        SceneObject& view = SceneObject::Create("View");
        SceneObject& frame = SceneObject::Create("Frame", &view);
        auto& tint = view.AddComponent<Tinted>();
        Animator& a = view.AddComponent<Animator>();
        // Needed because the time scale is set to 0 below; on game time neither clip would move.
        a.realTime = true;
        a.SetController(service.Controller(name));
        ASSERT_TRUE(a.HasController());
        std::vector<std::string> done;
        a.OnClipEnd("show", [&] { done.push_back("shown"); });
        a.OnClipEnd("hide", [&] { done.push_back("hidden"); });
        engine.SetTimeScale(0);  // views animate while the game is paused
        a.SetBool("IsShow", true);
        float biggest = 0;
        // Forty steps of 1/40 s make one second. The largest scale is sampled in every step,
        // because the overshoot is over by the end.
        for (int i = 0; i < 40; ++i) {
            Step(1.0 / 40);
            biggest = std::max(biggest, frame.LocalScale().x);
        }
        EXPECT_EQ(done, std::vector<std::string>{"shown"});
        EXPECT_FLOAT_EQ(tint.color.a, 1);
        if (std::string(name) == "popup") {
            EXPECT_GT(biggest, 1.02f);  // overshoots, then settles
            EXPECT_FLOAT_EQ(frame.LocalScale().x, 1);
        }
        a.SetBool("IsShow", false);
        // Eight steps of 0.125 s give the hide clip a full second as well.
        Steps(8);
        EXPECT_EQ(done, (std::vector<std::string>{"shown", "hidden"}));
        EXPECT_FLOAT_EQ(tint.color.a, 0);
        // The listeners hold references to this pass's list. Destroying the view and running a
        // frame removes them before the list goes out of scope.
        view.Destroy();
        Step();
    }
    // Checked after the loop, so it covers the loading of both controllers.
    EXPECT_TRUE(service.Errors().empty());
}
