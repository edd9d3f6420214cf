/*
 * Runs moves as routines that place the object once a frame until their time is up. The two
 * starters store the move in the members and count it in callStackSize, and Move reads those
 * members afresh each frame, so a second move started meanwhile also changes the course of the
 * first.
 */
#include "foundation/MyBezierCurve.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using engine::Vec3;

float MyBezierCurve::GetCurrentValue(float curPercent) const {
    const float t = std::clamp(curPercent, 0.f, 1.f);
    // Repeated interpolation, with t used directly as the curve parameter. With y values 0, 0, 0,
    // 1 and t = 0.5, c is 0.5, e is 0.25 and the result is 0.125.
    const float a = engine::Lerp(Ps.y, P1.y, t), b = engine::Lerp(P1.y, P2.y, t), c = engine::Lerp(P2.y, Pe.y, t);
    const float d = engine::Lerp(a, b, t), e = engine::Lerp(b, c, t);
    return engine::Lerp(d, e, t);
}

engine::Routine MyBezierCurve::Move(engine::Ref<MyBezierCurve> self, bool eased, bool isLocalPosition,
                                    std::function<void()> callBack) {
    const double start = engine::Engine::Current().GetTime().gameTime;
    float p = 0;
    self->isStopMove = false;
    auto place = [&self, isLocalPosition](Vec3 at) {
        if (isLocalPosition)
            self->Owner().SetLocalPosition(at);
        else
            self->Owner().SetPosition(at);
    };
    while (true) {
        MyBezierCurve& curve = *self;
        // A move of no length is over at once, rather than standing at 0 / 0 while time stands still.
        p = curve.Duration > 0
                ? static_cast<float>((engine::Engine::Current().GetTime().gameTime - start) / curve.Duration)
                : std::numeric_limits<float>::infinity();
        // The clamp flattens a curve that overshoots, so the object stays between the two points.
        const float e = std::clamp(eased ? curve.GetCurrentValue(p) : p, 0.f, 1.f);
        place(curve.StartPoint + (curve.EndPoint - curve.StartPoint) * e);
        auto wait = engine::EndOfFrame();
        co_await wait;
        // The object may have been destroyed during the wait, so self is tested before it is used
        // again.
        if (!self) co_return;
        if (p > 1 || self->isStopMove) break;
    }
    MyBezierCurve& curve = *self;
    // A stopped move stays where it is, yet still goes on to the callback below.
    if (!curve.isStopMove) place(curve.EndPoint);
    // Of overlapping moves only the last to finish reports: with two running, the first sees 2 and
    // skips its callBack, the second sees 1. The callBack may destroy the object, hence the test
    // after it.
    if (callBack && curve.callStackSize == 1) callBack();
    if (self) self->callStackSize -= 1;
}

engine::RoutineHandle MyBezierCurve::DoCubicBezierMove(Vec3 start, Vec3 end, float duration, engine::Vec2 p1,
                                                       engine::Vec2 p2, bool isLocalPosition,
                                                       std::function<void()> callBack) {
    Duration = duration;
    StartPoint = start;
    EndPoint = end;
    P1 = p1;
    P2 = p2;
    ++callStackSize;
    return StartRoutine(Move(engine::Ref<MyBezierCurve>(this), true, isLocalPosition, std::move(callBack)));
}

engine::RoutineHandle MyBezierCurve::DoLinearMove(Vec3 start, Vec3 end, float duration,
                                                  std::function<void()> callBack) {
    Duration = duration;
    StartPoint = start;
    EndPoint = end;
    ++callStackSize;
    return StartRoutine(Move(engine::Ref<MyBezierCurve>(this), false, true, std::move(callBack)));
}

void MyBezierCurve::Reset() {
    StopAllRoutines();
    // Stopped routines never reach their own decrement; a count left over would keep later moves
    // from calling back.
    callStackSize = 0;
}
