#pragma once
// A guarded list read and two shuffles, all drawing from the engine's generator.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

class LbList {
public:
    template <class T>
    static T GetItemInList(const std::vector<T>& list, int index) {
        if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
        engine::Log::Error("Out of bounce exception: {}", index);
        return T{};
    }

    // A new list ordered by one random key per element; equal keys keep their order.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        auto& random = engine::Engine::Current().GetRandom();
        std::vector<std::pair<float, std::size_t>> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(random.Value(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(list.size());
        for (const auto& k : keys) out.push_back(list[k.second]);
        return out;
    }

    // Fisher-Yates, in place.
    template <class T>
    static void ShuffleInPlace(std::vector<T>& list) {
        if (list.size() < 2) return;
        auto& random = engine::Engine::Current().GetRandom();
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            const int j = random.Range(0, i + 1);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
        }
    }
};
