#pragma once
// A cut-out skeleton read from content/rigs/NAME.json: bones, slots that hang sprites on bones,
// skins that swap those sprites, and named keyframed animations. One rig and its animations
// serve every skin; the Rig component plays it.
//
//   { "bones": [ {"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 80, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1} ],
//     "slots": [ {"name": "body", "bone": "body", "attachment": "body", "color": "#ffffff"} ],
//     "skins": { "default": { "body": { "body": {"sprite": "zombie/body", "x": 0, "y": 10, "rotation": 0} } },
//                "cone": { "hat": { "hat": {"sprite": "zombie/cone"} } } },
//     "animations": { "walk": { "loop": true, "duration": 1,
//         "bones": { "body": { "rotate": [ {"time": 0, "value": 4, "ease": "InOutSine"}, {"time": 0.5, "value": -4} ],
//                              "translate": [...], "scale": [...] } },
//         "slots": { "eyes": { "attachment": [ {"time": 0, "value": "eyes_shut"} ], "color": [...] } },
//         "events": [ {"time": 0.4, "name": "hit"} ] } } }
//
// Bones list parents before children. Positions are in art pixels with y up; rotations in degrees,
// counter-clockwise. Bone timelines act on the setup pose: rotate and translate add, scale multiplies.
// Slots draw in list order, back to front. A skin's attachment replaces the default one of the
// same slot and name; a slot attachment key of null hides the slot.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/core/Math.h"

namespace engine {

struct RigBone {
    std::string name;
    int parent = -1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct RigAttachment {
    std::string sprite;  // atlas name, "group/file"
    Vec2 position;       // from the bone
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct RigSlot {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color;
};

struct RigSkin {
    std::string name;
    std::vector<std::map<std::string, RigAttachment>> slots;  // per slot: attachment name -> attachment
};

struct RigBoneTimeline {
    int bone = 0;
    Keyframes rotate{1, {}};
    Keyframes translate{2, {}};
    Keyframes scale{2, {}};
};

struct RigAttachmentKey {
    float time = 0;
    std::optional<std::string> attachment;  // nothing hides the slot
};

struct RigSlotTimeline {
    int slot = 0;
    std::vector<RigAttachmentKey> attachment;  // by time; held until the next key
    Keyframes color{4, {}};
};

struct RigEvent {
    float time = 0;
    std::string name;
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    bool loop = false;  // what the animation is made for; players may choose otherwise
    std::vector<RigBoneTimeline> bones;
    std::vector<RigSlotTimeline> slots;
    std::vector<RigEvent> events;  // by time
};

// Where each bone and slot is at one moment.
struct RigPose {
    struct Bone {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Affine world;  // in rig space
    };
    struct Slot {
        std::optional<std::string> attachment;
        Color color;
    };
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

class RigData {
public:
    // Reads a rig; mistakes go to errors prefixed with the source. Nothing when it is unusable.
    static std::shared_ptr<const RigData> Parse(const std::string& text, const std::string& source,
                                                std::vector<std::string>& errors);

    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;
    std::vector<RigSkin> skins;  // skins[0] is "default"
    std::vector<RigAnimation> animations;

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    int FindSkin(const std::string& name) const;
    const RigAnimation* FindAnimation(const std::string& name) const;
    // The attachment of a slot by name, looked up in the skins from last to first, then default.
    const RigAttachment* FindAttachment(int slot, const std::string& name, const std::vector<int>& skins) const;

    // The setup pose, with world transforms.
    void SetupPose(RigPose& pose) const;
    // Lays an animation at time t over the setup pose and computes world transforms.
    void Evaluate(const RigAnimation& animation, float t, RigPose& pose) const;
    // World transforms from the bones' local values.
    void UpdateWorld(RigPose& pose) const;
};

}  // namespace engine
