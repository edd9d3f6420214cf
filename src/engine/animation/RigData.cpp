/*
 * Reads a rig from JSON and computes poses from it. Parse reads bones, then slots, then skins,
 * then animations, because the later parts refer to the earlier ones by index, and it gathers
 * mistakes as text along the way. The finished data is handed out as const, and poses are written
 * to a RigPose the caller owns: Evaluate lays an animation over SetupPose and finishes with
 * UpdateWorld, which has to run again after a later change to a bone's local values.
 */
#include "engine/animation/RigData.h"

#include <algorithm>

#include "engine/animation/AnimationJson.h"

namespace engine {

using namespace animation_json;

int RigData::FindBone(const std::string& name) const { return IndexOfName(bones, name); }
int RigData::FindSlot(const std::string& name) const { return IndexOfName(slots, name); }
int RigData::FindSkin(const std::string& name) const { return IndexOfName(skins, name); }
const RigAnimation* RigData::FindAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Searches the active skins from last to first, so later ones win, then the default. With active
// {1, 2} and a hat only in skin 1, skin 2 is asked first, then 1 answers. The slot must be a valid
// index, as it is not checked here.
const RigAttachment* RigData::FindAttachment(int slot, const std::string& name, const std::vector<int>& active) const {
    const auto s = static_cast<std::size_t>(slot);
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        if (*it <= 0 || *it >= static_cast<int>(skins.size())) continue;
        const auto& map = skins[static_cast<std::size_t>(*it)].slots[s];
        if (auto a = map.find(name); a != map.end()) return &a->second;
    }
    // Needs at least one skin, which Parse ensures by adding "default" before the others.
    const auto& map = skins[0].slots[s];
    auto a = map.find(name);
    return a == map.end() ? nullptr : &a->second;
}

void RigData::SetupPose(RigPose& pose) const {
    pose.bones.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        pose.bones[i].position = bones[i].position;
        pose.bones[i].rotation = bones[i].rotation;
        pose.bones[i].scale = bones[i].scale;
    }
    pose.slots.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An empty name becomes no value, which Rig::CollectPieces takes as nothing to draw.
        pose.slots[i].attachment =
            slots[i].attachment.empty() ? std::nullopt : std::optional<std::string>(slots[i].attachment);
        pose.slots[i].color = slots[i].color;
    }
    UpdateWorld(pose);
}

// Starts from the setup pose on each call, so nothing adds up from one frame to the next. Keys are
// relative to the setup: rotation and translation are added, scale and colour multiplied. A bone
// at rotation 30 with a key of 15 ends at 45, and a scale of 2 with a key of 0.5 ends at 1.
void RigData::Evaluate(const RigAnimation& animation, float t, RigPose& pose) const {
    SetupPose(pose);
    float v[4];
    for (const RigBoneTimeline& tl : animation.bones) {
        RigPose::Bone& b = pose.bones[static_cast<std::size_t>(tl.bone)];
        // Sample writes nothing for an empty track, so without this test v would be read
        // uninitialised or with the last track's value.
        if (!tl.rotate.Empty()) {
            tl.rotate.Sample(t, v);
            b.rotation += v[0];
        }
        if (!tl.translate.Empty()) {
            tl.translate.Sample(t, v);
            b.position += Vec2{v[0], v[1]};
        }
        if (!tl.scale.Empty()) {
            tl.scale.Sample(t, v);
            b.scale = Vec2::Scale(b.scale, {v[0], v[1]});
        }
    }
    for (const RigSlotTimeline& tl : animation.slots) {
        RigPose::Slot& s = pose.slots[static_cast<std::size_t>(tl.slot)];
        // The last key at or before t holds, which relies on Parse having sorted them. With keys
        // at 0.2 s and 0.5 s, t = 0.4 takes the first; before 0.2 s the setup attachment stays.
        const RigAttachmentKey* held = nullptr;
        for (const auto& k : tl.attachment)
            if (k.time <= t) held = &k;
        if (held) s.attachment = held->attachment;
        if (!tl.color.Empty()) {
            tl.color.Sample(t, v);
            s.color = s.color * Color{v[0], v[1], v[2], v[3]};
        }
    }
    UpdateWorld(pose);
}

// One pass is enough because Parse puts a parent before its children, so its world transform is
// ready. A bone at x = 5 under an unrotated, unscaled parent at x = 10 lands at 15.
void RigData::UpdateWorld(RigPose& pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        RigPose::Bone& b = pose.bones[i];
        const Affine local = Affine::Make(b.position, b.rotation, b.scale);
        b.world = bones[i].parent < 0 ? local : pose.bones[static_cast<std::size_t>(bones[i].parent)].world * local;
    }
}

namespace {

void ReadAttachments(const Json& skin, RigData& rig, RigSkin& out, const ErrorSink& error) {
    // Done before the checks, so that even a skin of the wrong type has one map per slot and
    // FindAttachment can index it.
    out.slots.assign(rig.slots.size(), {});
    if (!skin.is_object()) {
        error("skin \"" + out.name + "\" should be an object");
        return;
    }
    for (auto& [slotName, attachments] : skin.items()) {
        const int slot = rig.FindSlot(slotName);
        if (slot < 0) {
            error("skin \"" + out.name + "\" names an unknown slot \"" + slotName + "\"");
            continue;
        }
        if (!attachments.is_object()) continue;
        for (auto& [name, a] : attachments.items()) {
            RigAttachment att;
            if (!a.is_object()) continue;
            att.sprite = Text(a, "sprite", error);
            if (att.sprite.empty()) att.sprite = name;
            att.position = {Number(a, "x", 0, error), Number(a, "y", 0, error)};
            att.rotation = Number(a, "rotation", 0, error);
            att.scale = {Number(a, "scaleX", 1, error), Number(a, "scaleY", 1, error)};
            out.slots[static_cast<std::size_t>(slot)][name] = att;
        }
    }
}

}  // namespace

// The text must be a JSON object with at least one bone, or the result is nullptr; a mistake
// reported through the sink does not by itself stop the reading. Messages are appended to errors,
// so one list can serve several files.
std::shared_ptr<const RigData> RigData::Parse(const std::string& text, const std::string& source,
                                              std::vector<std::string>& errors) {
    std::string where;
    // Captures where by reference, so a message carries the bone, slot or animation being read at
    // that moment.
    const ErrorSink error = [&](const std::string& m) { errors.push_back(source + ": " + where + m); };
    std::string parseError;
    auto doc = ParseJson(text, &parseError);
    if (!doc || !doc->is_object()) {
        errors.push_back(source + ": " + (doc ? "expected an object" : parseError));
        return nullptr;
    }
    auto rig = std::make_shared<RigData>();

    for (const Json& b : doc->value("bones", Json::array())) {
        if (!b.is_object()) continue;
        RigBone bone;
        bone.name = Text(b, "name", error);
        where = "bone \"" + bone.name + "\": ";
        // This is only reported; the bone is added all the same.
        if (bone.name.empty() || rig->FindBone(bone.name) >= 0) error("needs a name of its own");
        const std::string parent = Text(b, "parent", error);
        if (!parent.empty()) {
            // Looked up before this bone is added, so the index is always lower than the bone's
            // own, as UpdateWorld needs. An unknown parent leaves a negative index, which makes
            // the bone a root.
            bone.parent = rig->FindBone(parent);
            if (bone.parent < 0) error("parent \"" + parent + "\" is unknown or listed later");
        }
        bone.position = {Number(b, "x", 0, error), Number(b, "y", 0, error)};
        bone.rotation = Number(b, "rotation", 0, error);
        bone.scale = {Number(b, "scaleX", 1, error), Number(b, "scaleY", 1, error)};
        rig->bones.push_back(bone);
        where.clear();
    }
    if (rig->bones.empty()) error("it has no bones");

    for (const Json& s : doc->value("slots", Json::array())) {
        if (!s.is_object()) continue;
        RigSlot slot;
        slot.name = Text(s, "name", error);
        where = "slot \"" + slot.name + "\": ";
        if (slot.name.empty() || rig->FindSlot(slot.name) >= 0) error("needs a name of its own");
        const std::string bone = Text(s, "bone", error);
        slot.bone = rig->FindBone(bone);
        if (slot.bone < 0) {
            error("unknown bone \"" + bone + "\"");
            // Falls back to the first bone so that the index into the pose stays valid; a rig
            // without bones is refused at the end.
            slot.bone = 0;
        }
        slot.attachment = Text(s, "attachment", error);
        if (auto c = s.find("color"); c != s.end() && !ReadColor(*c, slot.color)) error("bad colour " + c->dump());
        rig->slots.push_back(slot);
        where.clear();
    }

    RigSkin defaultSkin;
    defaultSkin.name = "default";
    defaultSkin.slots.assign(rig->slots.size(), {});
    rig->skins.push_back(defaultSkin);
    if (auto skins = doc->find("skins"); skins != doc->end() && skins->is_object()) {
        for (auto& [name, skin] : skins->items()) {
            if (name == "default") {
                ReadAttachments(skin, *rig, rig->skins[0], error);
                continue;
            }
            RigSkin s;
            s.name = name;
            ReadAttachments(skin, *rig, s, error);
            rig->skins.push_back(std::move(s));
        }
    }
    for (std::size_t i = 0; i < rig->slots.size(); ++i) {
        const std::string& a = rig->slots[i].attachment;
        // A slot may show something that only some skins have (a hat); then the others show nothing.
        const bool somewhere = std::any_of(rig->skins.begin(), rig->skins.end(),
                                           [&](const RigSkin& skin) { return skin.slots[i].contains(a); });
        if (!a.empty() && !somewhere)
            error("slot \"" + rig->slots[i].name + "\" shows \"" + a + "\", which no skin has");
    }

    if (auto anims = doc->find("animations"); anims != doc->end() && anims->is_object()) {
        for (auto& [name, a] : anims->items()) {
            where = "animation \"" + name + "\": ";
            if (!a.is_object()) continue;
            RigAnimation anim;
            anim.name = name;
            anim.loop = Flag(a, "loop", false, error);
            // The latest key or event time, used as the duration if the file gives none: a
            // rotation ending at 0.5 s and an event at 0.8 s make 0.8.
            float end = 0;
            if (auto bs = a.find("bones"); bs != a.end() && bs->is_object()) {
                for (auto& [boneName, tl] : bs->items()) {
                    RigBoneTimeline t;
                    t.bone = rig->FindBone(boneName);
                    if (t.bone < 0) {
                        // The timeline is dropped, because Evaluate uses its bone index unchecked.
                        error("unknown bone \"" + boneName + "\"");
                        continue;
                    }
                    if (auto k = tl.find("rotate"); k != tl.end()) ReadKeys(*k, 1, t.rotate, error);
                    if (auto k = tl.find("translate"); k != tl.end()) ReadKeys(*k, 2, t.translate, error);
                    if (auto k = tl.find("scale"); k != tl.end()) ReadKeys(*k, 2, t.scale, error);
                    end = std::max({end, t.rotate.EndTime(), t.translate.EndTime(), t.scale.EndTime()});
                    anim.bones.push_back(std::move(t));
                }
            }
            if (auto ss = a.find("slots"); ss != a.end() && ss->is_object()) {
                for (auto& [slotName, tl] : ss->items()) {
                    RigSlotTimeline t;
                    t.slot = rig->FindSlot(slotName);
                    if (t.slot < 0) {
                        error("unknown slot \"" + slotName + "\"");
                        continue;
                    }
                    for (const Json& k : tl.value("attachment", Json::array())) {
                        if (!k.is_object()) continue;
                        RigAttachmentKey key;
                        key.time = Number(k, "time", 0, error);
                        auto v = k.find("value");
                        // A key without a string value holds no attachment, so the slot shows
                        // nothing from then until the next key.
                        if (v != k.end() && v->is_string()) {
                            key.attachment = v->get<std::string>();
                            // The empty list asks the default skin alone; the others follow from
                            // index 1. A name found in none is reported but the key is kept.
                            if (!rig->FindAttachment(t.slot, *key.attachment, {}) &&
                                std::none_of(rig->skins.begin() + 1, rig->skins.end(), [&](const RigSkin& s) {
                                    return s.slots[static_cast<std::size_t>(t.slot)].contains(*key.attachment);
                                }))
                                error("slot \"" + slotName + "\" has no attachment \"" + *key.attachment + "\"");
                        }
                        t.attachment.push_back(key);
                        end = std::max(end, key.time);
                    }
                    // Evaluate needs time order; as the sort is stable, the key written later wins
                    // among equal times.
                    std::stable_sort(
                        t.attachment.begin(), t.attachment.end(),
                        [](const RigAttachmentKey& x, const RigAttachmentKey& y) { return x.time < y.time; });
                    if (auto k = tl.find("color"); k != tl.end()) ReadKeys(*k, 4, t.color, error);
                    end = std::max(end, t.color.EndTime());
                    anim.slots.push_back(std::move(t));
                }
            }
            for (const Json& e : a.value("events", Json::array())) {
                if (!e.is_object()) continue;
                anim.events.push_back({Number(e, "time", 0, error), Text(e, "name", error)});
                end = std::max(end, anim.events.back().time);
            }
            // Rig::Advance fires events in list order, so they must be in time order; those at the
            // same time keep the order of the file.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const RigEvent& x, const RigEvent& y) { return x.time < y.time; });
            anim.duration = Number(a, "duration", end, error);
            rig->animations.push_back(std::move(anim));
        }
    }
    where.clear();
    // Broken structure (bones or slots) makes the rig unusable; smaller mistakes leave it playable.
    if (rig->bones.empty()) return nullptr;
    return rig;
}

}  // namespace engine
