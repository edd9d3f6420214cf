/*
 * Keeps the layer names and a table of which layers collide. A layer's index is its place in the
 * name list, and since names are only ever appended, an index or bit once handed out stays valid.
 * Changes to the table raise a version number, which Physics compares at each step.
 */
#include "engine/physics/CollisionLayers.h"

#include "engine/core/Log.h"

namespace engine {

CollisionLayers::CollisionLayers() : names_{"Default"} { matrix_.fill(kAllLayers); }

int CollisionLayers::Define(std::string_view name) {
    if (const int known = Index(name); known >= 0) return known;
    if (Count() >= kMaxLayers) {
        Log::Error("collision layer \"{}\": all {} layers are taken", name, kMaxLayers);
        return -1;
    }
    names_.emplace_back(name);
    return Count() - 1;
}

int CollisionLayers::Index(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

LayerMask CollisionLayers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int index = Index(name);
        if (index < 0) Log::Error("unknown collision layer \"{}\"", name);
        // An unknown name gives Bit(-1), which is 0. Layers 0 and 2 together give 0b101.
        mask |= Bit(index);
    }
    return mask;
}

LayerMask CollisionLayers::Mask(const std::vector<std::string>& names) const {
    LayerMask mask = 0;
    for (const std::string& name : names) mask |= Mask({std::string_view(name)});
    return mask;
}

void CollisionLayers::SetCollides(int a, int b, bool collides) {
    // Indices outside 0 to 15 are ignored and leave the version alone.
    if (Bit(a) == 0 || Bit(b) == 0) return;
    auto& rowA = matrix_[static_cast<std::size_t>(a)];
    auto& rowB = matrix_[static_cast<std::size_t>(b)];
    if (collides) {
        rowA |= Bit(b);
        rowB |= Bit(a);
    } else {
        // Parting layers 1 and 3 turns row 1 from 0xffff into 0xfff7 and row 3 into 0xfffd.
        rowA &= ~Bit(b);
        rowB &= ~Bit(a);
    }
    ++version_;
}

}  // namespace engine
