#pragma once
// Reading functions shared by the animator and rig loaders. Include from .cpp files only: it pulls
// in the JSON library.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/assets/Json.h"
#include "engine/core/Math.h"

namespace engine::animation_json {

// The index of the first item with the name, or -1: the lookups of bones, slots, states and clips.
template <class T>
int IndexOfName(const std::vector<T>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

using ErrorSink = std::function<void(const std::string&)>;

// A number, or the fallback when the member is missing; a wrong type is reported.
float Number(const Json& object, const char* key, float fallback, const ErrorSink& error);
bool Flag(const Json& object, const char* key, bool fallback, const ErrorSink& error);
std::string Text(const Json& object, const char* key, const ErrorSink& error);
// "#rrggbb", "rrggbbaa" or [r, g, b, a] in 0..1.
bool ReadColor(const Json& value, Color& out);
// A list of {"time", "value", "ease"} objects; value is a number or a list of dims numbers
// (colours may be written as text). Keys are sorted by time.
bool ReadKeys(const Json& list, int dims, Keyframes& out, const ErrorSink& error);

}  // namespace engine::animation_json
