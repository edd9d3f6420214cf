#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/render/Draw.h"

namespace engine {

class Renderer;

// A sprite named by its atlas name ("units/zombie_body"), as templates write it. It finds its frame
// through the renderer and keeps it until the atlases are loaded again. Empty names nothing.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    bool Empty() const { return name_.empty(); }
    // The frame, or nullptr when the name is empty or unknown, or there is no renderer.
    const SpriteFrame* Get(const Renderer& renderer) const;
    const SpriteFrame* Get() const;
    bool operator==(const SpriteRef& o) const { return name_ == o.name_; }

private:
    std::string name_;
    mutable const SpriteFrame* frame_ = nullptr;
    mutable const Renderer* renderer_ = nullptr;
    mutable int generation_ = -1;
};

// A sprite name in a template: a string, or null for none. With atlases loaded, an unknown name is
// an error of the template.
template <>
struct FieldCodec<SpriteRef> {
    static void Read(const FieldValue& value, SpriteRef& out, LoadContext& context);
    static void Copy(const SpriteRef& from, SpriteRef& to, const Remap&) { to = from; }
};

}  // namespace engine
