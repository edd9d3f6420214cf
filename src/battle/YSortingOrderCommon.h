#pragma once
// Draw order by height on screen: what stands lower is nearer and drawn over what stands higher.
// order = trunc((yOrderMaxY - (y + yHardOffset)) / yOrderStep). YSortingOrderCommon hands the order
// to a callback (the unit model's renderer) only when it changes, and can follow its object at
// the end of every frame; YSortingOrderSprite sets one sprite's order.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

int YSortingOrderFor(float y, float offset);

class YSortingOrderCommon : public engine::Component {
public:
    static void Describe(engine::Fields<YSortingOrderCommon>& f) {
        f.Add("sortingOrder", &YSortingOrderCommon::sortingOrder);
        f.Add("yHardOffset", &YSortingOrderCommon::yHardOffset);
    }

    void OnStart() override { ActiveCheck(); }

    void ActiveCheck();
    void SetOrderFuction(std::function<void(int)> func) { SetOrderFunc = std::move(func); }
    void ForceSetOrder(int order);
    void SetOrder(int order);
    void StartCheck();
    void EndCheck();

    int sortingOrder = 0;
    float yHardOffset = 0;
    engine::RoutineHandle checkTask;
    std::function<void(int)> SetOrderFunc;
    int preSortingOrder = 0;

private:
    engine::Routine CheckLoop();
};

class YSortingOrderSprite : public engine::Component {
public:
    static void Describe(engine::Fields<YSortingOrderSprite>& f) {
        f.Add("sortingOrder", &YSortingOrderSprite::sortingOrder);
    }

    void OnCreate() override;
    void CheckAndReorder();
    void StartCheck();
    void EndCheck();

    int sortingOrder = 0;
    engine::RoutineHandle checkTask;

private:
    engine::Routine CheckLoop();
};
