/*
 * Turns members of a parsed JSON object into plain values for the animation loaders. The
 * single-value readers report a wrong type through the error sink and still return something
 * usable, so a loader can carry on and collect further mistakes. ReadColor is silent and answers
 * only with its result, which lets ReadKeys try it as one form among several. ReadKeys uses them
 * all to build a time-sorted list, and gives up at the first key it can't read.
 */
#include "engine/animation/AnimationJson.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::animation_json {

float Number(const Json& object, const char* key, float fallback, const ErrorSink& error) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error(std::string("\"") + key + "\" should be a number, found " + it->dump());
        return fallback;
    }
    return it->get<float>();
}

bool Flag(const Json& object, const char* key, bool fallback, const ErrorSink& error) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
        error(std::string("\"") + key + "\" should be true or false, found " + it->dump());
        return fallback;
    }
    return it->get<bool>();
}

std::string Text(const Json& object, const char* key, const ErrorSink& error) {
    auto it = object.find(key);
    // A null counts as missing, so it gives empty text without a report.
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) {
        error(std::string("\"") + key + "\" should be text, found " + it->dump());
        return {};
    }
    return it->get<std::string>();
}

bool ReadColor(const Json& value, Color& out) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // Both checks must come before strtoul, which would stop quietly at a bad character. Eight
        // hex digits also fit exactly in 32 bits.
        if (s.size() != 6 && s.size() != 8) return false;
        if (s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        const unsigned long v = std::strtoul(s.c_str(), nullptr, 16);
        // Six digits move up one byte and get full alpha: "ff8000" becomes ff8000ff, so r is 1, g
        // is 128/255, b is 0 and a is 1.
        const uint32_t rgba = s.size() == 6 ? static_cast<uint32_t>(v << 8 | 0xff) : static_cast<uint32_t>(v);
        out = {((rgba >> 24) & 0xff) / 255.f, ((rgba >> 16) & 0xff) / 255.f, ((rgba >> 8) & 0xff) / 255.f,
               (rgba & 0xff) / 255.f};
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Starts at 1 so that a list of three numbers gets full alpha. The numbers are taken as
        // they are, without clamping.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            c[i] = value[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

bool ReadKeys(const Json& list, int dims, Keyframes& out, const ErrorSink& error) {
    out.dims = dims;
    // On failure out keeps the keys read before the bad one, unsorted, so a caller should drop it
    // when the result is false.
    out.keys.clear();
    if (!list.is_array()) {
        error("keys should be a list, found " + list.dump());
        return false;
    }
    for (const Json& k : list) {
        if (!k.is_object()) {
            error("a key should be an object, found " + k.dump());
            return false;
        }
        Keyframe key;
        key.time = Number(k, "time", 0, error);
        const std::string easeName = Text(k, "ease", error);
        if (!easeName.empty()) {
            auto ease = EaseFromName(easeName);
            // An unknown ease is reported but costs only the ease: the key stays and becomes
            // Linear.
            if (!ease) error("unknown ease \"" + easeName + "\"");
            key.ease = ease.value_or(Ease::Linear);
        }
        auto v = k.find("value");
        if (v == k.end()) {
            error("a key has no value: " + k.dump());
            return false;
        }
        Color c;
        if (dims == 1 && v->is_number()) {
            key.value[0] = v->get<float>();
        } else if (dims == 1 && v->is_boolean()) {
            // Lets an on/off property be keyed with true and false, stored as 1 and 0.
            key.value[0] = v->get<bool>() ? 1.f : 0.f;
        } else if (dims == 4 && ReadColor(*v, c)) {
            key.value[0] = c.r;
            key.value[1] = c.g;
            key.value[2] = c.b;
            key.value[3] = c.a;
        } else if (v->is_array() && static_cast<int>(v->size()) == dims &&
                   std::all_of(v->begin(), v->end(), [](const Json& x) { return x.is_number(); })) {
            for (int i = 0; i < dims; ++i) key.value[i] = (*v)[static_cast<std::size_t>(i)].get<float>();
        } else {
            error("a key's value should have " + std::to_string(dims) + " number(s), found " + v->dump());
            return false;
        }
        out.keys.push_back(key);
    }
    // Stable, so keys that share a time keep their order in the file.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return true;
}

}  // namespace engine::animation_json
