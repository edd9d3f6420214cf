#pragma once
// A number label that rolls to each new value in the one compact format; the battle's gold and
// coin counters.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

class NumberTx : public engine::Component {
public:
    bool useChangeFx = true;
    float changeFxTime = 0.8f;

    void SetValue(int64_t newValue);
    int64_t CurValue() const { return curValue_; }

    void OnCreate() override { numberTx_ = GetComponent<engine::Label>(); }
    void OnDestroy() override;

    static void Describe(engine::Fields<NumberTx>& f) {
        f.Add("useChangeFx", &NumberTx::useChangeFx);
        f.Add("changeFxTime", &NumberTx::changeFxTime);
    }

private:
    void Show(int64_t value);
    engine::Ref<engine::Label> numberTx_;
    int64_t curValue_ = 0;
    engine::RoutineHandle updateTask_;
};
