#pragma once
// The named collision layers of the physics world (at most 16) and the matrix of which layers
// touch which. Every collider sits on one layer; queries filter by a mask of layer bits.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffff;

class CollisionLayers {
public:
    static constexpr int kMaxLayers = 16;

    // Layer 0 is "Default"; every pair of layers collides until told otherwise.
    CollisionLayers();

    // The index of a layer, adding it when it is new; -1 (and an error logged) when all 16 are taken.
    int Define(std::string_view name);
    // The index of a known layer, or -1.
    int Index(std::string_view name) const;
    const std::string& Name(int index) const { return names_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(names_.size()); }

    // The bits of the named layers; an unknown name is logged and adds nothing.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;
    LayerMask Mask(const std::vector<std::string>& names) const;
    static constexpr LayerMask Bit(int index) { return index >= 0 && index < kMaxLayers ? 1u << index : 0u; }

    // Both ways at once: the matrix is symmetric.
    void SetCollides(int a, int b, bool collides);
    bool Collides(int a, int b) const { return (CollidesWith(a) & Bit(b)) != 0; }
    LayerMask CollidesWith(int layer) const {
        return layer >= 0 && layer < kMaxLayers ? matrix_[static_cast<std::size_t>(layer)] : 0;
    }
    // Grows with every change of the matrix, so the world knows to filter its pairs again.
    uint32_t Version() const { return version_; }

private:
    std::vector<std::string> names_;
    std::array<LayerMask, kMaxLayers> matrix_;
    uint32_t version_ = 0;
};

}  // namespace engine
