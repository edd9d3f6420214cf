#pragma once
// Moves its own object from a start to an end position over a duration, in game time, either in
// a straight line or eased along a cubic Bezier curve (only the curve's y values shape the easing).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class MyBezierCurve : public engine::Component {
public:
    engine::Vec2 Ps{0, 0};
    engine::Vec2 Pe{1, 1};
    engine::Vec2 P1{0, 0};
    engine::Vec2 P2{0, 0};
    float Duration = 1;
    engine::Vec3 StartPoint;
    engine::Vec3 EndPoint;
    int callStackSize = 0;
    bool isStopMove = false;

    engine::RoutineHandle DoCubicBezierMove(engine::Vec3 start, engine::Vec3 end, float duration, engine::Vec2 p1,
                                            engine::Vec2 p2, bool isLocalPosition, std::function<void()> callBack);
    engine::RoutineHandle DoLinearMove(engine::Vec3 start, engine::Vec3 end, float duration,
                                       std::function<void()> callBack);
    void StopMove() { isStopMove = true; }
    void Reset();
    float GetCurrentValue(float curPercent) const;

    void OnCreate() override { callStackSize = 0; }

    static void Describe(engine::Fields<MyBezierCurve>& f) {
        f.Add("Ps", &MyBezierCurve::Ps);
        f.Add("Pe", &MyBezierCurve::Pe);
        f.Add("P1", &MyBezierCurve::P1);
        f.Add("P2", &MyBezierCurve::P2);
        f.Add("Duration", &MyBezierCurve::Duration);
    }

private:
    static engine::Routine Move(engine::Ref<MyBezierCurve> self, bool eased, bool isLocalPosition,
                                std::function<void()> callBack);
};
