/*
 * Turns a sprite name into its frame on first use and keeps the pointer for later calls. Reading a
 * template stores the name and, when a renderer with atlases is present, looks it up at once to
 * report unknown names.
 */
#include "engine/render/SpriteRef.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer* FindRenderer() { return Engine::HasCurrent() ? Engine::Current().FindService<Renderer>() : nullptr; }
}  // namespace

const SpriteFrame* SpriteRef::Get(const Renderer& renderer) const {
    if (name_.empty()) return nullptr;
    // A failed lookup is cached too: nullptr stays until the renderer or its atlas generation
    // changes.
    if (renderer_ != &renderer || generation_ != renderer.AtlasGeneration()) {
        renderer_ = &renderer;
        generation_ = renderer.AtlasGeneration();
        frame_ = renderer.FindSprite(name_);
    }
    return frame_;
}

const SpriteFrame* SpriteRef::Get() const {
    const Renderer* r = FindRenderer();
    return r ? Get(*r) : nullptr;
}

void FieldCodec<SpriteRef>::Read(const FieldValue& value, SpriteRef& out, LoadContext& context) {
    if (value.IsNull()) {
        out = SpriteRef();
        return;
    }
    if (!value.IsString()) {
        context.Error("expected a sprite name, found " + value.Dump());
        return;
    }
    // A fresh ref also drops the frame cached for the old name.
    out = SpriteRef(value.AsString());
    const Renderer* r = FindRenderer();
    if (!out.Empty() && r && r->HasAtlases() && !out.Get(*r)) context.Error("unknown sprite \"" + out.Name() + "\"");
}

}  // namespace engine
