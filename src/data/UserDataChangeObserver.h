#pragma once
// Told after a save of the player data that asks for notice, so open views can refill themselves.
// Observers are kept in one class-level list that survives a scene reload; the boot empties it.
#include <vector>

#include "engine/core/Object.h"

class UserDataChangeObserver {
public:
    virtual ~UserDataChangeObserver() = default;
    virtual void OnUserDataChange() = 0;
};

// The list of observers, in registration order, each at most once. An observer that is a scene
// thing is remembered by its handle too, so one destroyed without unregistering is skipped and
// dropped rather than called.
class UserDataChangeListeners {
public:
    static void Add(UserDataChangeObserver& observer);
    static void Remove(UserDataChangeObserver& observer);
    static bool Contains(const UserDataChangeObserver& observer);
    static int Count();
    // Tells every observer registered when the round began; changes made meanwhile change the
    // list, not the round (one removed during the round is still told).
    static void Notify();
    // The boot's reset: forgets every observer.
    static void Clear();

private:
    struct Entry {
        UserDataChangeObserver* observer;
        engine::ObjectId object;  // empty when the observer is not a scene thing
    };
    static bool Alive(const Entry& entry);
    static std::vector<Entry>& List();
};
