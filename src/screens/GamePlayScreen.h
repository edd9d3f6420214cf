#pragma once
// The battle's heads-up display. It sits under the battle map, which fills the top of the screen:
// the level track of the run along the top, the battle's coins and gold, the buttons for settings
// (which pause the battle), game speed, camera zoom and automatic battles, and the board of
// in-battle upgrades bought with coins, sized to the space the map leaves. The battle map shows it
// and drives its level track; the map's coin and gold notices drive its counters.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemTypes.h"
#include "data/UserDataChangeObserver.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/ScreenSingleton.h"
#include "rules/ResourceChangeObserver.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine
class LevelProgressBar;
class NumberTx;
class SimpleList;
class TabGroup;
class ToggleButton;

class GamePlayScreen : public ScreenSingleton<GamePlayScreen>,
                       public UserDataChangeObserver,
                       public IMapResourceChange {
public:
    static void Describe(engine::Fields<GamePlayScreen>& f);

    void Init() override;
    void SetData() override;
    void SetDataVehicle(const std::string& vehicleName);
    void SetGameSpeedTx(float gameSpeed);
    void OnUserDataChange() override { SetData(); }
    void SetTargetLevel(int startLevel);
    void SetLevelProgress(int level, float progress);
    // The whole track done: the level bar full and every stop lit.
    void SetLevelFull();
    void OnSettingBtClick();
    void OnSpeedBtClick();
    void OnZoomBtClick();
    // The board's height: from the bottom of the safe area up to the bottom of the map.
    void AdjustSizeFollowMap();
    void UpdateResource(RESOURCE_TYPE type, int64_t quantity);
    void OnResourceChange(RESOURCE_TYPE type, int64_t newQuantity) override { UpdateResource(type, newQuantity); }

    engine::Ref<TabGroup> tabGroup;
    engine::Ref<engine::SceneObject> mainBoard;
    engine::Ref<engine::SceneObject> bottomBgBar;
    engine::Ref<LevelProgressBar> levelProgress;
    engine::Ref<SimpleList> equipmentViewList;
    engine::Ref<SimpleList> defenseViewList;
    engine::Ref<SimpleList> resourceViewList;
    engine::Ref<SimpleList> gadgetViewList;
    engine::Ref<NumberTx> coinNumberTx;
    engine::Ref<NumberTx> goldNumberTx;
    engine::Ref<engine::Button> settingBt;
    engine::Ref<engine::Button> gameSpeedBt;
    engine::Ref<engine::Label> gameSpeedTx;
    engine::Ref<engine::Button> zoomBt;
    engine::Ref<engine::Label> zoomTx;
    engine::Ref<ToggleButton> autoToggleBt;
    // The discs of the track's five levels: grey ahead, green once passed, the last one red.
    std::vector<engine::Ref<engine::Image>> levelStops;

private:
    void PaintLevelStops(int passed);
    int startLevel_ = 1;
};

// The test map's battle screen: nothing of its own.
class GamePlayTestScreen : public ScreenSingleton<GamePlayTestScreen> {
public:
    static void Describe(engine::Fields<GamePlayTestScreen>& f) { f.Inherit<BaseScreen>(); }
};

// "x" and the value in the shortest form that reads back the same: x1, x1.25, x1.5.
std::string SpeedOrZoomText(float value);

void RegisterBattleScreenComponents();
