#pragma once
// The battle screen's track of a stage's five levels: a marker that slides between six stops from
// right to left, and a fill behind it. The level numbers sit outside the bar's mask so they are
// never clipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class LevelProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Image> progressBarImg;
    std::vector<engine::Ref<engine::Label>> levelTx;
    std::vector<float> levelPos{359, 217.6f, 75.7f, -65.7f, -207, -349};

    void Init(int startLevel);
    // Level from startLevel to startLevel + 4 and its progress; outside that the nearest level is
    // shown.
    void SetValue(int level, float value);
    void SetFull();
    int StartLevel() const { return startLevel_; }

    static void Describe(engine::Fields<LevelProgressBar>& f) {
        f.Add("progressImg", &LevelProgressBar::progressImg);
        f.Add("progressBarImg", &LevelProgressBar::progressBarImg);
        f.Add("levelTx", &LevelProgressBar::levelTx);
    }

private:
    int startLevel_ = 1;
};
