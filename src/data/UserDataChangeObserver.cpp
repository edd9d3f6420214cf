/*
 * Keeps the shared list of observers and calls them after a change to the player data. Add drops
 * dead entries, while Contains, Count and Notify only pass over them.
 */
#include "data/UserDataChangeObserver.h"

#include <algorithm>

std::vector<UserDataChangeListeners::Entry>& UserDataChangeListeners::List() {
    static std::vector<Entry> list;
    return list;
}

bool UserDataChangeListeners::Alive(const Entry& entry) {
    // Without an object id there is nothing to look up, so such an observer counts as alive until
    // removed and must unregister before it is destroyed.
    if (!entry.object) return true;
    const engine::Object* o = engine::Object::Find(entry.object);
    // The object found must also be this same observer, so the stored pointer is compared but not
    // followed.
    return o && dynamic_cast<const UserDataChangeObserver*>(o) == entry.observer;
}

void UserDataChangeListeners::Add(UserDataChangeObserver& observer) {
    auto& list = List();
    std::erase_if(list, [](const Entry& e) { return !Alive(e); });
    if (Contains(observer)) return;
    const auto* object = dynamic_cast<const engine::Object*>(&observer);
    list.push_back({&observer, object ? object->Id() : engine::ObjectId{}});
}

void UserDataChangeListeners::Remove(UserDataChangeObserver& observer) {
    std::erase_if(List(), [&observer](const Entry& e) { return e.observer == &observer; });
}

bool UserDataChangeListeners::Contains(const UserDataChangeObserver& observer) {
    const auto& list = List();
    return std::any_of(list.begin(), list.end(),
                       [&observer](const Entry& e) { return e.observer == &observer && Alive(e); });
}

int UserDataChangeListeners::Count() {
    const auto& list = List();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Entry& e) { return Alive(e); }));
}

void UserDataChangeListeners::Notify() {
    // A copy, because a callback may add or remove observers and so invalidate iterators into the
    // shared list.
    const std::vector<Entry> round = List();
    for (const Entry& e : round)
        if (Alive(e)) e.observer->OnUserDataChange();
}

void UserDataChangeListeners::Clear() { List().clear(); }
