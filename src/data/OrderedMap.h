#pragma once
// A dictionary that keeps its keys in the order they were added, as the stored documents list them.
// The rules walk several tables in document order, so a sorted or hashed map would change results.
#include <algorithm>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }

    iterator find(const K& key) {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& p) { return p.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& p) { return p.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    // The value under key, added at the end when missing.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    const V* get(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    V* get(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // Adds or replaces; a replaced key keeps its place.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        items_.erase(it);
        return true;
    }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> items_;
};
