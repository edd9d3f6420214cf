#pragma once

namespace platform {

// Whether the internet can be reached, as the game asks before it talks to the backend. The desktop
// has no cheap honest answer, so it is a setting: reachable through the local network unless a
// test or the drive tool says otherwise. Failed requests tell the truth anyway.
class Reachability {
public:
    enum class State { NotReachable, ViaCarrier, ViaLocalNetwork };
    static State Current();
    static void Set(State state);
    static bool IsReachable() { return Current() != State::NotReachable; }
};

}  // namespace platform
