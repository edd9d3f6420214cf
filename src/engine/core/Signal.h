#pragma once
// A list of observers told in the order they were added. A listener may add or remove listeners
// (itself included) while the list is being told: a removed one is not called again, and one added
// during the telling first hears the next one.
//
// A listener that belongs to a scene thing should be added with an owner: it is dropped once the
// owner is destroyed (from the Destroy call on), so a callback never reaches a destroyed object.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Names one listener so that it can be removed.
struct SignalSlot {
    uint64_t value = 0;
    constexpr bool operator==(const SignalSlot&) const = default;
    constexpr explicit operator bool() const { return value != 0; }
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    SignalSlot Add(Listener listener) { return AddEntry(std::move(listener), {}, false); }
    // Told only while owner lives; dropped once it is gone.
    SignalSlot Add(const Object& owner, Listener listener) { return AddEntry(std::move(listener), owner.Id(), true); }
    void Remove(SignalSlot slot) {
        for (auto& e : entries_)
            if (e.slot == slot) e.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }
    // Listeners not removed (those whose owner died may still count until the next telling).
    int Count() const {
        int n = 0;
        for (const auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void operator()(Args... args) { Emit(args...); }
    void Emit(Args... args) {
        // Counts nested tellings; a throwing listener must not leave the list frozen.
        struct Depth {
            Signal& s;
            explicit Depth(Signal& x) : s(x) { ++s.depth_; }
            ~Depth() {
                --s.depth_;
                s.Compact();
            }
        } depth(*this);
        // Only those present when the telling began; entries may be appended meanwhile, so index.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owned) {
                // An owner asked to go takes no more part, though it lives to the end of the frame.
                const Object* owner = Object::Find(entries_[i].owner);
                if (!owner || owner->IsDestroying()) {
                    entries_[i].removed = true;
                    continue;
                }
            }
            // Copy: the listener may remove itself, and the vector may grow and move.
            Listener call = entries_[i].listener;
            call(args...);
        }
    }

private:
    struct Entry {
        SignalSlot slot;
        Listener listener;
        ObjectId owner;
        bool owned = false;
        bool removed = false;
    };
    SignalSlot AddEntry(Listener listener, ObjectId owner, bool owned) {
        const SignalSlot slot{++lastSlot_};
        entries_.push_back(Entry{slot, std::move(listener), owner, owned, false});
        return slot;
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    uint64_t lastSlot_ = 0;
    int depth_ = 0;
};

}  // namespace engine
