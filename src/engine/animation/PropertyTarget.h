#pragma once
// What an animation may key on a component beyond the transform: its colour, its alpha, or any
// other named value. Sprites, UI graphics and canvas groups implement it so that animators and
// tweens can fade and tint them without knowing their type.
#include <span>
#include <string_view>

namespace engine {

class PropertyTarget {
public:
    virtual ~PropertyTarget() = default;
    // Sets a named property ("color" takes 4 values, "alpha" 1). False when it has no such property.
    virtual bool SetAnimatedProperty(std::string_view name, std::span<const float> values) = 0;
    // Reads it into values; false when it has no such property.
    virtual bool GetAnimatedProperty(std::string_view name, std::span<float> values) const = 0;
};

}  // namespace engine
