/*
 * Builds the sort key that places a drawable among everything else, resolving layer names through
 * a cache and folding grouped drawables into their group's key.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

int LayerName::Resolve(const Renderer& renderer, const std::string& name) {
    if (version_ != renderer.SortingLayersVersion() || name != name_) {
        name_ = name;
        version_ = renderer.SortingLayersVersion();
        index_ = renderer.SortingLayer(name);
    }
    return index_;
}

DrawKey SortingGroup::KeyFor(const SceneObject& drawn, Renderer& renderer, int layer, int order) {
    DrawKey key;
    SortingGroup* group = drawn.GetComponentInParent<SortingGroup>();
    // A disabled nearest group counts as none; the search does not go on to one further up.
    if (group && !group->Enabled()) group = nullptr;
    if (!group) {
        key.layer = layer;
        key.order = order;
        key.depth = drawn.Position().z;
        return key;
    }
    key.layer = group->layer_.Resolve(renderer, group->sortingLayer);
    key.order = group->order;
    // Depth comes from the group's object, so members at different z still share one outer
    // position.
    key.depth = group->Owner().Position().z;
    key.group = group->Id().index + 1;
    key.innerLayer = layer;
    key.innerOrder = order;
    return key;
}

}  // namespace engine
