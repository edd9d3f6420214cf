#pragma once
// Inside the service only: a refusal thrown from deep in a request and turned into its answer at
// the request's edge, with a store failure answered as InternalError.
#include <exception>
#include <new>

#include "backend/Database.h"
#include "backend/Types.h"

namespace backend {

struct Refusal {
    Error error;
};

[[noreturn]] inline void Refuse(ErrorCode code, std::string message) {
    throw Refusal{MakeError(code, std::move(message))};
}

inline void RefuseIf(const std::optional<Error>& error) {
    if (error) throw Refusal{*error};
}

template <class F>
auto Guarded(F&& f) -> Outcome<decltype(f())> {
    try {
        return f();
    } catch (const Refusal& r) {
        return r.error;
    } catch (const DatabaseFailure& e) {
        return MakeError(ErrorCode::InternalError, e.what());
    } catch (const std::bad_alloc&) {
        return MakeError(ErrorCode::InternalError, "out of memory");
    }
}

}  // namespace backend
