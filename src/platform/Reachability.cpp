/*
 * Holds one process-wide state in an atomic, so threads can read and set it without a lock.
 */
#include "platform/Reachability.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<Reachability::State> g_state{Reachability::State::ViaLocalNetwork};
}

Reachability::State Reachability::Current() { return g_state.load(); }
void Reachability::Set(State state) { g_state.store(state); }

}  // namespace platform
