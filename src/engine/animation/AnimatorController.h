#pragma once
// The data of an animator: parameters, clips and a state machine, read from
// content/animators/NAME.json. One controller serves every animator that names it.
//
//   { "parameters": { "IsShow": "bool", "Hit": "trigger", "Speed": {"type": "float", "default": 1} },
//     "clips": { "show": { "length": 0.3, "loop": false,
//                          "tracks": [ { "path": "Frame", "property": "scale",
//                                        "keys": [ {"time": 0, "value": [0.6, 0.6], "ease": "OutBack"},
//                                                  {"time": 0.3, "value": [1, 1]} ] } ],
//                          "events": [ {"time": 0.1, "name": "sound"} ] } },
//     "states": { "hidden": {"clip": "hidden"}, "shown": {"clip": "show", "speed": 1, "speedParameter": "Speed"} },
//     "start": "hidden",
//     "transitions": [ { "from": "*", "to": "shown", "conditions": [ {"param": "IsShow", "is": true} ] },
//                      { "from": "shown", "to": "idle", "exitTime": 1 } ] }
//
// Track properties: "position" (x, y; anchored position on UI objects), "scale", "rotation",
// "active" (held, not blended), and anything a PropertyTarget or UI graphic knows ("color", "alpha").
// Conditions: {"param", "is": bool}, {"param", "above": n}, {"param", "below": n}, or a trigger's name
// alone ({"param": "Hit"}). "from": "*" is any state; such a transition never re-enters its own
// target through a bool or float alone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"

namespace engine {

enum class AnimParameterType : uint8_t { Bool, Trigger, Float };

struct AnimParameter {
    std::string name;
    AnimParameterType type = AnimParameterType::Bool;
    float defaultValue = 0;
};

struct AnimTrack {
    std::string path;  // from the animator's object; empty for the object itself
    std::string property;
    Keyframes keys;
};

struct AnimEvent {
    float time = 0;
    std::string name;
};

struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // by time
};

struct AnimCondition {
    enum class Op : uint8_t { IsTrue, IsFalse, Above, Below, Trigger };
    int parameter = -1;
    Op op = Op::IsTrue;
    float threshold = 0;
};

struct AnimTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimCondition> conditions;
    std::optional<float> exitTime;  // fraction of the source clip that must have played
};

struct AnimState {
    std::string name;
    int clip = -1;  // -1: a state that keys nothing
    float speed = 1;
    int speedParameter = -1;
};

class AnimatorController {
public:
    // Reads a controller; every mistake goes to errors (prefixed with the source name), and the
    // result is nothing when it cannot be used at all.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& source,
                                                           std::vector<std::string>& errors);

    std::vector<AnimParameter> parameters;
    std::vector<AnimClip> clips;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    int startState = 0;

    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    int FindClip(const std::string& name) const;
};

}  // namespace engine
