#pragma once
// What an animation may key on a component beyond the transform: its colour, its alpha, or any
// other named value. Sprites, UI graphics and canvas groups implement it so that animators and
// tweens can fade and tint them without knowing their type.
#include <span>
#include <string>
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

class SceneObject;

// Sets a property of an object for an animation: "position" (x, y; the anchored position of a
// UI object), "scale", "rotation", "active", or a look property ("color", "alpha") of its first
// PropertyTarget that knows it, else of its UI graphic. False when nothing took it.
bool SetLookProperty(SceneObject& object, const std::string& property, const float* values);
// Reads a look property ("color" into 4 values, "alpha" into 1) the same way; false when none has it.
bool GetLookProperty(const SceneObject& object, const std::string& property, float* values);

}  // namespace engine
