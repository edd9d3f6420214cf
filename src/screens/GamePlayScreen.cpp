/*
 * Feeds the battle display from two sides. SetData repaints it from DataManager::userData, and
 * runs again through OnUserDataChange, while the speed, level and resource setters take values
 * pushed in by the running battle. Init comes first and attaches the button handlers and the map's
 * resource listener. SetTargetLevel must come before SetLevelProgress, because passed stops are
 * counted from the start level it stores. Widget references are tested before use, so a control
 * that is absent is skipped and the rest still works.
 */
#include "screens/GamePlayScreen.h"

#include <fmt/format.h>

#include "battle/CameraController.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/LevelProgressBar.h"
#include "foundation/NumberTx.h"
#include "foundation/SimpleList.h"
#include "foundation/TabGroup.h"
#include "foundation/ToggleButton.h"
#include "foundation/UIManager.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/RedAlertPanel.h"
#include "screens/SettingInSidePopup.h"

// The default format of fmt keeps the text short; std::to_string would turn 1.25 into 1.250000.
std::string SpeedOrZoomText(float value) { return "x" + fmt::format("{}", value); }

// The keys are plain strings beside member pointers, so the compiler checks the member but not the
// spelling of its key.
void GamePlayScreen::Describe(engine::Fields<GamePlayScreen>& f) {
    f.Inherit<BaseScreen>();
    f.Add("tabGroup", &GamePlayScreen::tabGroup);
    f.Add("mainBoard", &GamePlayScreen::mainBoard);
    f.Add("bottomBgBar", &GamePlayScreen::bottomBgBar);
    f.Add("levelProgress", &GamePlayScreen::levelProgress);
    f.Add("equipmentViewList", &GamePlayScreen::equipmentViewList);
    f.Add("defenseViewList", &GamePlayScreen::defenseViewList);
    f.Add("resourceViewList", &GamePlayScreen::resourceViewList);
    f.Add("gadgetViewList", &GamePlayScreen::gadgetViewList);
    f.Add("coinNumberTx", &GamePlayScreen::coinNumberTx);
    f.Add("goldNumberTx", &GamePlayScreen::goldNumberTx);
    f.Add("settingBt", &GamePlayScreen::settingBt);
    f.Add("gameSpeedBt", &GamePlayScreen::gameSpeedBt);
    f.Add("gameSpeedTx", &GamePlayScreen::gameSpeedTx);
    f.Add("zoomBt", &GamePlayScreen::zoomBt);
    f.Add("zoomTx", &GamePlayScreen::zoomTx);
    f.Add("autoToggleBt", &GamePlayScreen::autoToggleBt);
    f.Add("levelStops", &GamePlayScreen::levelStops);
}

void GamePlayScreen::Init() {
    BaseScreen::Init();
    // The handlers capture the raw this pointer, so they must not run after the screen has gone.
    if (engine::Button* bt = settingBt.Get()) bt->onClick.Add(*this, [this] { OnSettingBtClick(); });
    if (engine::Button* bt = gameSpeedBt.Get()) bt->onClick.Add(*this, [this] { OnSpeedBtClick(); });
    if (engine::Button* bt = zoomBt.Get()) bt->onClick.Add(*this, [this] { OnZoomBtClick(); });
    // The toggle writes straight into the settings in memory, the same field from which SetData
    // restores its state.
    if (ToggleButton* toggle = autoToggleBt.Get())
        toggle->OnToggle.Add(*this, [](bool isOn) { DataManager::userData.settingData.IsAuto = isOn; });
    // The screen is both the observer and the owner whose end drops the registration. Notices
    // arrive at OnResourceChange, which passes them to UpdateResource.
    GamePlayUtil::AddIMapResourceChange(*this, this);
    if (engine::SceneObject* bar = bottomBgBar.Get()) {
        if (auto* rect = bar->GetComponent<engine::RectTransform>()) {
            auto manager = UIManager::Instance();
            const float scale = manager ? manager->GetScaleFactor() : 1;
            const float dp = manager ? manager->DpToPx(90) : 180;
            // The offset is wanted in canvas units, so the pixel value is divided by the canvas
            // scale: 180 px at scale 1.5 gives 120. A scale of zero or less skips the division,
            // and without a manager the result is 180.
            rect->anchoredPosition.y = scale > 0 ? dp / scale : dp;
        }
    }
}

void GamePlayScreen::SetData() {
    BaseScreen::SetData();
    SetDataVehicle(DataManager::userData.progressData.curVehicle);
    if (ToggleButton* toggle = autoToggleBt.Get()) {
        // The automatic-battle toggle is shown just to owners of REMOVE_ADS. Its state is set
        // either way, so it is right if the toggle appears later.
        toggle->Owner().SetActive(DataManager::userData.IsHaveProduct("REMOVE_ADS"));
        toggle->SetState(DataManager::userData.settingData.IsAuto);
    }
    SetGameSpeedTx(GamePlayUtil::GetGameSpeedInfo().display);
    const auto& zooms = ConfigHelper::Config().gamePlayCfg.others.zoomPercents;
    // zoomLevel is an index into zoomPercents, not a zoom factor. This refreshes the label alone;
    // the camera is moved in OnZoomBtClick.
    if (engine::Label* label = zoomTx.Get())
        label->SetText(
            SpeedOrZoomText(ConfigHelper::GetValueInCfgList(zooms, DataManager::userData.settingData.zoomLevel)));
}

// The in-battle rows: permanent plus in-battle levels, priced in the battle's coins.
void GamePlayScreen::SetDataVehicle(const std::string& vehicleName) {
    // The equipment and defense rows depend on the vehicle name, the resource and gadget rows do
    // not. All four ask for MAP_TYPE::MAIN.
    if (SimpleList* list = equipmentViewList.Get())
        list->SetData(GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::MAIN, vehicleName));
    if (SimpleList* list = defenseViewList.Get())
        list->SetData(GamePlayUtil::GetVehicleAttBtDataList(MAP_TYPE::MAIN, vehicleName, ATT_GROUP::VEHICLE_GROUP));
    if (SimpleList* list = resourceViewList.Get())
        list->SetData(GamePlayUtil::GetCommonAttBtDataList(MAP_TYPE::MAIN, ATT_GROUP::RESOURCE_GROUP));
    if (SimpleList* list = gadgetViewList.Get()) list->SetData(GamePlayUtil::GetGadgetAttBtDatas(MAP_TYPE::MAIN));
}

void GamePlayScreen::SetGameSpeedTx(float gameSpeed) {
    if (engine::Label* label = gameSpeedTx.Get()) label->SetText(SpeedOrZoomText(gameSpeed));
}

void GamePlayScreen::SetTargetLevel(int startLevel) {
    // Stored because SetLevelProgress receives absolute levels and needs this base to turn them
    // into a number of stops. Painting with 0 then clears the green left by an earlier run.
    startLevel_ = startLevel;
    if (LevelProgressBar* bar = levelProgress.Get()) bar->Init(startLevel);
    PaintLevelStops(0);
}

void GamePlayScreen::SetLevelProgress(int level, float progress) {
    if (LevelProgressBar* bar = levelProgress.Get()) bar->SetValue(level, progress);
    // The level being played counts as passed once its progress reaches 1. Starting at level 11,
    // level 13 at 0.4 gives 2 green stops, and at 1.0 gives 3. A level below the start gives a
    // negative number, which paints no stop green.
    PaintLevelStops(level - startLevel_ + (progress >= 1 ? 1 : 0));
}

void GamePlayScreen::SetLevelFull() {
    if (LevelProgressBar* bar = levelProgress.Get()) bar->SetFull();
    // Passing the full count turns the last stop green as well, since the passed test wins over
    // the red one.
    PaintLevelStops(static_cast<int>(levelStops.size()));
}

// Stops with an index below passed turn green. An empty reference is skipped but keeps its place,
// so the stops after it do not shift.
void GamePlayScreen::PaintLevelStops(int passed) {
    const int count = static_cast<int>(levelStops.size());
    for (int i = 0; i < count; ++i) {
        engine::Image* stop = levelStops[static_cast<std::size_t>(i)].Get();
        if (!stop) continue;
        // The order of the tests matters: the last stop is red until it is passed, then green.
        // With five stops and passed = 2 the row reads green, green, grey, grey, red.
        const char* sprite = i < passed       ? "hud/level_disc_green"
                             : i == count - 1 ? "hud/level_disc_red"
                                              : "hud/level_disc_grey";
        stop->SetSprite(sprite);
    }
}

void GamePlayScreen::OnSettingBtClick() {
    if (auto popup = SettingInSidePopup::Instance(); singleton::Exists(popup)) popup->Show();
}

void GamePlayScreen::OnSpeedBtClick() {
    // This just asks the controller for the change; the label is written through SetGameSpeedTx.
    if (auto controller = GameController::Instance(); singleton::Exists(controller)) controller->ChangeGameSpeed();
}

void GamePlayScreen::OnZoomBtClick() {
    const auto& zooms = ConfigHelper::Config().gamePlayCfg.others.zoomPercents;
    // A reference, so the steps below change the player's settings directly and the save at the
    // end stores the new level.
    int& level = DataManager::userData.settingData.zoomLevel;
    level += 1;
    // Wraps to the first entry: with three percents, level 2 becomes 3 and then 0. The size is
    // cast before the subtraction because an unsigned 0 - 1 would be huge; as an int, an empty
    // list gives -1 and the level still ends at 0.
    if (level > static_cast<int>(zooms.size()) - 1) level = 0;
    const float percent = ConfigHelper::GetValueInCfgList(zooms, level);
    if (auto camera = CameraController::Instance()) camera->SetZoomPer(percent, true);
    DataManager::SaveLocalUserData(0, true);
}

void GamePlayScreen::AdjustSizeFollowMap() {
    engine::SceneObject* board = mainBoard.Get();
    auto camera = CameraController::Instance();
    if (!board || !camera) return;
    auto* rect = board->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Rect screen{0, 0, 1080, 1920};
    engine::Rect safe = screen;
    if (auto* ui = engine::Engine::Current().FindService<engine::UiSystem>()) {
        screen = ui->CurrentViewport();
        safe = ui->SafeArea();
    }
    // The safe area's lower edge, measured up from the screen's bottom.
    const float safeBottom = (screen.y + screen.h) - (safe.y + safe.h);
    const float scale = camera->uiScaleFactor > 0 ? camera->uiScaleFactor : 1;
    // The terms in brackets are pixels, and the division turns them into canvas units. For a 1920
    // px screen, a map ending 10 units down at 100 px per unit, a 60 px inset and scale 2, the
    // height is (1920 - 1000 - 60) / 2 = 430.
    const float height = (screen.h - camera->mapBotFromTop * camera->pixelPerUnit - safeBottom) / scale;
    rect->SetSizeAxis(1, height);
}

// Resource types other than gold and coin have no counter here and are ignored.
void GamePlayScreen::UpdateResource(RESOURCE_TYPE type, int64_t quantity) {
    if (type == RESOURCE_TYPE::GOLD) {
        if (NumberTx* tx = goldNumberTx.Get()) tx->SetValue(quantity);
    } else if (type == RESOURCE_TYPE::COIN) {
        if (NumberTx* tx = coinNumberTx.Get()) tx->SetValue(quantity);
    }
}

void RegisterBattleScreenComponents() {
    engine::ComponentTypes::Register<GamePlayScreen>("GamePlayScreen");
    engine::ComponentTypes::Register<GamePlayTestScreen>("GamePlayTestScreen");
    engine::ComponentTypes::Register<RedAlertPanel>("RedAlertPanel");
}
