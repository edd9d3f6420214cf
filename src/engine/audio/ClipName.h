#pragma once
// The name of a sound clip as a component field. Loading a template checks it against the sound
// catalogue (when the Audio service runs), so a misspelt clip is an error that names the file and
// the object, not a button that silently makes no sound.
#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace engine {

struct ClipName {
    std::string name;
    ClipName() = default;
    ClipName(std::string n) : name(std::move(n)) {}  // NOLINT: a name reads naturally as a clip
    ClipName(const char* n) : name(n) {}             // NOLINT
    operator const std::string&() const { return name; }
    bool Empty() const { return name.empty(); }
};

template <>
struct FieldCodec<ClipName> {
    static void Read(const FieldValue& value, ClipName& out, LoadContext& context);
    static void Copy(const ClipName& from, ClipName& to, const Remap&) { to = from; }
};

}  // namespace engine
