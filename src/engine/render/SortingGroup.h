#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Draw.h"

namespace engine {

class Renderer;

// A sorting layer named in a template, looked up again only when the name or the renderer's list
// of layers changes.
class LayerName {
public:
    int Resolve(const Renderer& renderer, const std::string& name);

private:
    std::string name_;
    int index_ = 0;
    int version_ = -1;
};

// Sorts everything drawn under its object as one item: a unit's body, gun and shadow stay together
// when another unit walks in front of it. The members keep their own layer and order for sorting
// among themselves.
class SortingGroup : public Component {
public:
    std::string sortingLayer;
    int order = 0;

    // The sorting key for something drawn by `drawn`, with its own layer and order: under a group,
    // the nearest group's key with the drawn thing's layer and order inside it.
    static DrawKey KeyFor(const SceneObject& drawn, Renderer& renderer, int layer, int order);

    static void Describe(Fields<SortingGroup>& f) {
        f.Add("sortingLayer", &SortingGroup::sortingLayer);
        f.Add("order", &SortingGroup::order);
    }

private:
    LayerName layer_;
};

}  // namespace engine
