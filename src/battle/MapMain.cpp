/*
 * Runs the main road from the set-up of vehicle, gadgets and spawner to the result. After Init and
 * StartMap, OnUpdate measures the current level by the vehicle's position or by time and calls
 * ReachEndOfLevel. That either passes the level at once or stops the vehicle until the targets are
 * gone, when CheckTargetToContinueMove passes it. Kills and passed levels pay into
 * DataManager::mainGame, while lasting progress goes into the user data. Init must have succeeded
 * before anything else runs, and curLevel, isWaitingAtEndLevel and isEndRoad together tell where
 * the run stands.
 */
#include "battle/MapMain.h"

#include <algorithm>

#include "battle/AnchorUnit.h"
#include "battle/CameraController.h"
#include "battle/DropItem.h"
#include "battle/MapTest.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitDrone.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitModel.h"
#include "battle/UnitNPC.h"
#include "battle/UnitRobot.h"
#include "battle/UnitSpawnerActive.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "battle/UnitSpawnerPassive.h"
#include "battle/UnitVehicle.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/BackgroundLooper.h"
#include "foundation/LevelProgressBar.h"
#include "foundation/RandomUtil.h"
#include "foundation/SafeMath.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"
#include "rules/RkTutScript.h"
#include "screens/GamePlayScreen.h"
#include "screens/HomeScreen.h"
#include "screens/TutorialPanel.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {
GamePlayScreen* Screen() {
    auto screen = GamePlayScreen::Instance();
    // Null when there is no play screen; the callers then skip the display and the run goes on.
    return singleton::Exists(screen) ? screen.Get() : nullptr;
}

CameraController* Camera() {
    auto camera = CameraController::Instance();
    return singleton::Exists(camera) ? camera.Get() : nullptr;
}

double GameClock() { return engine::Engine::Current().GetTime().gameTime; }

// The stats the opening and closing bystanders run with: all zero but what is given.
UnitInfo BystanderInfo(const std::string& code, UNIT_TEAM team, float maxHp, float moveSpeed, float viewRange) {
    UnitInfo info;
    info.codeName = code;
    info.team = team;
    info.maxHp = maxHp;
    info.moveSpeed = moveSpeed;
    info.viewRange = viewRange;
    return info;
}
}  // namespace

void MapMain::Describe(engine::Fields<MapMain>& f) { f.Inherit<MapBase>(); }

void MapMain::Init() {
    MapBase::Init();
    GamePlayData& game = DataManager::mainGame;
    const GamePlayConfig& cfg = ConfigHelper::Config().gamePlayCfg;
    const Others& others = cfg.others;

    CameraController* camera = Camera();
    if (camera)
        camera->SetZoomPer(
            ConfigHelper::GetValueInCfgList(others.zoomPercents, DataManager::userData.settingData.zoomLevel), false);

    UnitVehicle* car = dynamic_cast<UnitVehicle*>(AttachUnit(game.vehicle, UNIT_TEAM::ALLIES));
    // The cast also fails for a template whose unit is not a UnitVehicle. Nothing below can work
    // without the vehicle, so the map is given up.
    if (!car) {
        GiveUp();
        return;
    }
    // Set before LoadGadgets and the opening camera run, which both fetch the vehicle through
    // Vehicle().
    vehicle = car;
    car->ApplyInfo(GamePlayUtil::BuildVehicleInfo(game.vehicle), this, true);
    car->LoadEquipment();
    car->OnDead.Add(*this, [this](UnitBase* dead) { OnVehicleDead(dead); });

    if (!observing_) {
        GamePlayUtil::AddAlliesAttChangeObserver(this);
        observing_ = true;
    }
    // Has to be read before StartMap and PassLevel, which pay their bonuses from it.
    commonAttInfo = GamePlayUtil::BuildCommonAttInfo();
    LoadGadgets();

    UnitSpawnerFixedTime* spawner = PrepareSpawner(cfg.mainSpawmCfg);
    if (!spawner) {
        GiveUp();
        return;
    }
    spawner->SetSpawnBoundHeight(game.map == 3 ? 8.f : others.spawnAreaHeight);
    spawner->SetInfo(cfg.mainSpawmCfg);
    if (auto* anchor = spawner->GetComponent<AnchorUnit>())
        anchor->SetAnchorUnit(&car->Owner(), Vec3{others.mapWidth + 20, 0, 0});
    // The handlers are in place before StartMap starts the spawning, so the first wave is recorded
    // as well.
    ListenToSpawner(*spawner);

    if (BackgroundLooper* looper = bgLooper.Get()) {
        looper->resetPositionOffset = 40;
        if (camera) looper->SetFollowTarget(camera->Owner());
    }
    unitKillCount = 0;
    // Set only now that vehicle, gadgets and spawner are ready; both GiveUp exits above leave it
    // false.
    isInitDone_ = true;
    StartRoutine(StartMapCinematicTask(25));
    if (GamePlayScreen* screen = Screen()) screen->Show();
    // Sends out the totals the run already holds; the start coins are added later, in StartMap.
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::GOLD, game.earnGold);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, game.coin);
}

void MapMain::LoadGadgets() {
    UnitVehicle* car = Vehicle();
    for (const std::string& code : DataManager::userData.assetData.gadgetSlots) {
        const GadgetConfig* gadget = ConfigHelper::GetGadgetConfig(code);
        // An unknown code, or a template of the wrong kind further down, costs only that gadget
        // and the other slots still load.
        if (!gadget) continue;
        if (gadget->type == GADGET_TYPE::ROBOT) {
            auto* robot = dynamic_cast<UnitRobot*>(AttachUnit(code, UNIT_TEAM::ALLIES, &Owner()));
            if (!robot) continue;
            robot->ApplyInfo(GamePlayUtil::BuildGadgetUnitInfo(code), this, true);
            robot->LoadAbility(gadget->abilityName, nullptr);
        } else if (gadget->type == GADGET_TYPE::DRONE) {
            auto* drone = dynamic_cast<UnitDrone*>(AttachUnit(code, UNIT_TEAM::ALLIES, &Owner()));
            if (!drone) continue;
            drone->ApplyInfo(GamePlayUtil::BuildGadgetUnitInfo(code), this, true);
            drone->SetInvulnerable(true);
            // Drones get the vehicle to follow, which is why Init attaches it before the gadgets.
            drone->followTarget = car;
        }
    }
}

void MapMain::OnOpeningFocus() {
    if (DataManager::userData.gameStatistic.battleCount == 1 && !GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE) &&
        GameController::GetBattleSteps().playTut)
        PlayOpenScene();
}

// The bystander of the first battle wanders into the road ahead of the truck, and the opening
// tutorial talks the player through catching her.
void MapMain::PlayOpenScene() {
    // Made with AttachObject, so unlike the bystanders of the end scene she enters no live list
    // and the target queries do not return her.
    SceneObject* npc = AttachObject("NPC_Zadavu");
    if (!npc) return;
    npcZadavu = npc;
    UnitVehicle* car = Vehicle();
    CameraController* camera = Camera();
    if (auto* unit = npc->GetComponent<UnitNPC>()) {
        unit->ApplyInfo(BystanderInfo("", UNIT_TEAM::NONE, 100, 6, 10), this, true);
        unit->Move();
        unit->onDetectVehicle.Add(*unit, [] {
            // The flag is raised only while the opening tutorial is running, so a sighting at
            // another time leaves the script alone.
            auto panel = TutorialPanel::Instance();
            auto script = RkTutScript::Instance();
            if (singleton::Exists(panel) && panel->IsInTut(TUTORIAL::OPEN_SCENE) && singleton::Exists(script))
                script->zadavuSeeVehicle = true;
        });
    }
    if (car && camera) {
        const Vec3 at = car->Owner().Position();
        npc->SetPosition(Vec3{camera->Owner().Position().x + 4, at.y, at.z});
    }
    ReachDownToTruck(*npc, car);
    if (auto script = RkTutScript::Instance(); singleton::Exists(script)) script->PlayTut(TUTORIAL::OPEN_SCENE);
}

// She runs to the truck's hit point, which stands above the truck's own box, so a box round her
// feet would never meet it: hers reaches down that far, and the truck driving into her is felt.
void MapMain::ReachDownToTruck(SceneObject& npc, UnitVehicle* car) {
    auto* box = npc.GetComponent<engine::BoxCollider>();
    UnitModel* model = car ? car->Model() : nullptr;
    if (!box || !model) return;
    const float reach = model->GetHitPoint().Position().y - car->Owner().Position().y;
    // A hit point level with the truck's position or below it needs no longer box.
    if (reach <= 0) return;
    const Vec2 size = box->Size();
    const Vec2 offset = box->Offset();
    // The top edge stays and only the bottom moves down. With reach 1.5, a box of height 2 and
    // offset 1 spans 0 to 2; it becomes 3.5 high with offset 0.25 and spans -1.5 to 2.
    box->SetSize({size.x, size.y + reach});
    box->SetOffset({offset.x, offset.y - reach / 2});
}

void MapMain::PickUpNpc() {
    if (SceneObject* npc = npcZadavu.Get()) npc->Destroy();
    npcZadavu = {};
}

void MapMain::StartMap() {
    const GamePlayData& game = DataManager::mainGame;
    if (!StartRoad(game)) return;
    if (UnitVehicle* car = Vehicle()) car->MoveTo(farRightPos);
    // The drive up to the first wave counts as the level before it. With startLevel 11 this is 10,
    // and ReachEndOfLevel(10) moves on to 11 without paying for a passed level.
    curLevel = game.startLevel - 1;
    EarnMapReward(RESOURCE_TYPE::COIN, commonAttInfo.startCoint);
    if (GamePlayScreen* screen = Screen()) {
        screen->SetTargetLevel(game.startLevel);
        screen->SetLevelProgress(game.startLevel, 0);
    }
    LoadSpecialCardBuff();
}

void MapMain::LoadSpecialCardBuff() {
    UnitVehicle* car = Vehicle();
    if (!car) return;
    for (CARD_ATT card : GamePlayUtil::GetCardsOnCurBoard()) {
        const CardConfig* cardCfg = ConfigHelper::GetCardCfg(card);
        // Only cards that give the vehicle a special ability are loaded here; the other cards on
        // the board are passed over.
        if (!cardCfg || cardCfg->buffType != CARD_BUFF_TYPE::SPECIAL_ABILITY ||
            cardCfg->target != CARD_BUFF_TARGET::VEHICLE)
            continue;
        AbilityConfig ability;
        ability.script = cardCfg->abilityName;
        ability.value1 = GamePlayUtil::GetCardFinalValue(card, false);
        car->LoadAbility(cardCfg->abilityName, &ability);
    }
}

void MapMain::OnWaveEnd(int wave) {
    // The result is null for every wave but the target one, so nothing below runs for the earlier
    // waves.
    if (!PlaceEndGate(wave, DataManager::mainGame)) return;
    // The item drops only on the stage the player has got to. With lastStage 4, a run through
    // stage 4 drops one and a run through stage 3 does not.
    if (GamePlayUtil::GetStageFromLevel(DataManager::mainGame.targetLevel) ==
        DataManager::userData.progressData.lastStage)
        DropItemAtGate();
}

void MapMain::DropItemAtGate() {
    const std::string code = GamePlayUtil::GetNextDropEquipment();
    if (code.empty() || !ConfigHelper::GetEquipmentCfg(code)) return;
    SceneObject* drop = AttachObject("DropItem");
    if (!drop) return;
    if (auto* item = drop->GetComponent<DropItem>()) item->SetItem(code);
    // The offset takes back the gate's height: a gate at (107, 2) puts the item at (108, 0), level
    // with the spawner.
    if (SceneObject* gate = endMapGO.Get()) drop->SetPosition(gate->Position() + itemDropOffet);
}

void MapMain::OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) {
    UnitEnemy* enemy = ReadySpawnedEnemy(codeName, wave, unit, DataManager::mainGame);
    if (!enemy) return;
    if (enemy->unitInfo.isBoss) {
        // A boss starts 5 units further right and gets no move order here, unlike the other
        // enemies.
        enemy->Owner().SetPosition(enemy->Owner().Position() + Vec3{5, 0, 0});
        isHaveBossOnMap = true;
    } else {
        enemy->Move();
    }
}

void MapMain::OnUpdate() {
    UnitVehicle* car = Vehicle();
    if (!isInitDone_ || !car) return;
    const GamePlayData& game = DataManager::mainGame;
    // A standing vehicle adds no level time, so a stop does not use up the level.
    if (!isEndRoad && !isWaitingAtEndLevel && car->isMoving) {
        bool byPosition = false;
        // Once the next wave has started, the level ends where the spawner stood at that moment.
        // If wave 12 started at x 300, level 11 ends when the vehicle's centre reaches x 300.
        if (auto next = levelInfoList.find(curLevel + 1); next != levelInfoList.end()) {
            byPosition = true;
            const SceneObject* centre = car->centerPoint.Get();
            const float x = centre ? centre->Position().x : car->Owner().Position().x;
            if (next->second.startPos.x <= x) ReachEndOfLevel(curLevel);
        }
        // ReachEndOfLevel may just have moved on to the next level and reset the time, so from
        // here on the values can be those of the new level.
        levelEslapseTime += engine::Engine::Current().GetTime().deltaTime;
        if (curLevel >= game.startLevel) {
            // A level without a planned length counts as just over, which also keeps the division
            // away from zero.
            const float progress = curLevelTotalTime > 0 ? levelEslapseTime / curLevelTotalTime : 1.01f;
            if (GamePlayScreen* screen = Screen()) screen->SetLevelProgress(curLevel, progress);
            // Time decides only while the next wave has not started, as on the last level. Since
            // byPosition was taken before the level could change, one frame cannot end two levels.
            if (!byPosition && progress > 1) ReachEndOfLevel(curLevel);
        }
    }
    if (isWaitingAtEndLevel && !car->isDead) CheckTargetToContinueMove();
}

// A boss holds the vehicle back only on the target level; on earlier levels it counts like any
// other enemy, by range and view.
bool MapMain::IsHaveBossToKill() const { return isHaveBossOnMap && curLevel == DataManager::mainGame.targetLevel; }

bool MapMain::IsClearToDrive() {
    UnitVehicle* car = Vehicle();
    // Without a vehicle nothing can be waited for, so the road counts as clear.
    if (!car) return true;
    return !car->IsHaveTargetForFire() && !car->IsHaveTargetInView() && !IsHaveBossToKill();
}

void MapMain::CheckTargetToContinueMove() {
    if (!IsClearToDrive()) return;
    if (UnitVehicle* car = Vehicle()) car->MoveTo(farRightPos);
    // Cleared before StartNextLevel, because OnUpdate measures no level while it is set.
    isWaitingAtEndLevel = false;
    PassLevel(curLevel);
    // After the target level the spawner stays paused and no further level begins; the vehicle
    // just drives on.
    if (isEndRoad) return;
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->SetPause(false);
    StartNextLevel();
}

void MapMain::ReachEndOfLevel(int level) {
    const GamePlayData& game = DataManager::mainGame;
    // The drive up to the first wave ends here: no bonus, no progress, and no wait for enemies.
    if (level + 1 == game.startLevel) {
        StartNextLevel();
        return;
    }
    engine::Log::Info("ReachEndOfLevel: {}|{}", level, GameClock());
    const bool clear = IsClearToDrive();
    UnitVehicle* car = Vehicle();
    UnitSpawnerFixedTime* spawner = Spawner();
    if (level == game.targetLevel) {
        // Set whether or not the road is clear, so that OnUpdate stops measuring levels and
        // CheckTargetToContinueMove knows there is no next one.
        isEndRoad = true;
        if (clear && !isHaveBossOnMap) {
            PassLevel(level);
        } else {
            if (car) car->StopMove();
            // The vehicle now waits for the road to clear, so the enemies of this last wave are
            // sent to it instead of being left out of its reach.
            CallAllToVehicle(level);
            isWaitingAtEndLevel = true;
            if (spawner) spawner->SetPause(true);
        }
        if (CameraController* camera = Camera(); camera && car) {
            // The focus is set on the vehicle first and the pin released after it, so the view is
            // left at the place where the road ended.
            camera->SetFocusPos(car->Owner().Position().XY());
            camera->ReleasePinFromVehicle();
        }
        return;
    }
    if (clear) {
        PassLevel(level);
        StartNextLevel();
    } else {
        isWaitingAtEndLevel = true;
        if (car) car->StopMove();
        if (spawner) spawner->SetPause(true);
    }
}

void MapMain::CallAllToVehicle(int wave) {
    UnitVehicle* car = Vehicle();
    if (!car) return;
    const auto enemies = listUnitEnemyOnMap;  // a move order may change the list
    for (const auto& ref : enemies)
        if (auto* enemy = dynamic_cast<UnitEnemy*>(ref.Get()); enemy && enemy->wave == wave) enemy->MoveTo(car);
}

void MapMain::StartNextLevel() {
    curLevel += 1;
    auto info = levelInfoList.find(curLevel);
    // The wave may not have started yet; its length is then 0, which OnUpdate takes as already
    // over.
    curLevelTotalTime = info == levelInfoList.end() ? 0 : info->second.duration;
    levelEslapseTime = 0;
    engine::Log::Info("StartNextLevel: {}|{}", curLevel, GameClock());
}

void MapMain::PassLevel(int level) {
    GamePlayData& game = DataManager::mainGame;
    ProgressData& progress = DataManager::userData.progressData;
    if (commonAttInfo.coinLevel > 0) {
        DropRewardFx(RESOURCE_TYPE::COIN, commonAttInfo.coinLevel, Localization::GetString("BONUS_COIN_PER_LEVEL"));
        EarnMapReward(RESOURCE_TYPE::COIN, commonAttInfo.coinLevel);
    }
    if (commonAttInfo.goldPerLevel > 0) {
        // The gold bonus is multiplied by goldMulti and the coin bonus is not: 50 gold with a
        // multiplier of 2 pays 100. The pop-up and the credit use the same amount.
        const int64_t amount = SafeMath::Mul(commonAttInfo.goldPerLevel, GamePlayUtil::goldMulti);
        DropRewardFx(RESOURCE_TYPE::GOLD, amount, Localization::GetString("BONUS_GOLD_PER_LEVEL"));
        EarnMapReward(RESOURCE_TYPE::GOLD, amount);
    }
    // The bonuses above are paid on every pass, while the block below is for a new best level
    // only, so a repeated level does not log or set its gift base again.
    if (level > progress.bestLevel) {
        progress.bestLevel = level;
        // Holds for the third level of each run of LEVEL_PER_STAGE times STAGE_PER_MAP levels. The
        // gift base for that map is the larger of the stored gold and this run's.
        if (level % (RkCommon::LEVEL_PER_STAGE * RkCommon::STAGE_PER_MAP) == 3) {
            const int key = GamePlayUtil::GetMapFromLevel(level);
            if (int64_t* base = progress.levelGiftGoldBase.get(key))
                *base = static_cast<int64_t>(std::max(static_cast<float>(*base), static_cast<float>(game.earnGold)));
            else
                progress.levelGiftGoldBase.set(key, game.earnGold);
        }
        // A stage won for the first time: the home screen turns to the next one.
        if (level == game.targetLevel)
            if (auto home = HomeScreen::Instance(); singleton::Exists(home)) home->newStateUnlock = true;
        // Logs levels 5, 10, 15, 20, 25 and 30, and only if a logging hook is set.
        if (level <= 30 && level % 5 == 0 && GamePlayUtil::hooks.logEvent)
            GamePlayUtil::hooks.logEvent(std::string(RkCommon::LOG_PASS_LEVEL) + std::to_string(level));
    }
    if (level == game.targetLevel) {
        // StartDefeat leaves this flag alone, so a vehicle lost after this point still ends in a
        // win.
        game.isWin = true;
        if (GamePlayScreen* screen = Screen()) screen->SetLevelFull();
        progress.lastStage = GamePlayUtil::GetStageFromLevel(level) + 1;
    }
    // Comes after the level's gold was credited, so the record includes it.
    progress.bestBattleGold = std::max(progress.bestBattleGold, game.earnGold);
}

// Coins count in the run and in the lifetime statistic, gold in the run only. Observers get the
// new total, not the amount added.
void MapMain::EarnMapReward(RESOURCE_TYPE type, int64_t quantity) {
    GamePlayData& game = DataManager::mainGame;
    if (type == RESOURCE_TYPE::COIN) {
        game.coin = SafeMath::Add(game.coin, quantity);
        auto& statistic = DataManager::userData.gameStatistic;
        statistic.earnCoin = SafeMath::Add(statistic.earnCoin, quantity);
        GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, game.coin);
    } else if (type == RESOURCE_TYPE::GOLD) {
        game.earnGold = SafeMath::Add(game.earnGold, quantity);
        GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::GOLD, game.earnGold);
    }
}

void MapMain::EarnMapReward(const RewardConfig& reward) {
    EarnMapReward(RESOURCE_TYPE::GOLD, reward.gold);
    EarnMapReward(RESOURCE_TYPE::COIN, reward.coin);
}

void MapMain::OnUnitDead(UnitBase* unit) {
    // The unit leaves its live list first, so that target queries made from here on no longer
    // return it.
    MapBase::OnUnitDead(unit);
    if (!unit) return;
    const UnitInfo& info = unit->unitInfo;
    if (info.team == UNIT_TEAM::ALLIES) {
        // Of the allies only bumpers need more than leaving the list; the vehicle's death is
        // handled in OnVehicleDead.
        if (ConfigHelper::GetEquipmentType(info.codeName) != EQUIP_TYPE::BUMPER) return;
        auto& alive = DataManager::mainGame.aliveBumpers;
        if (auto it = std::find(alive.begin(), alive.end(), info.codeName); it != alive.end()) {
            // Erases a single entry, so of two bumpers with the same code the other one stays
            // alive.
            alive.erase(it);
            if (GamePlayScreen* screen = Screen()) screen->SetData();
        }
        if (CameraController* camera = Camera()) camera->CameraShake(true);
        return;
    }
    if (info.team != UNIT_TEAM::ENEMY) return;
    const Vec3 fellAt = unit->Owner().Position();
    RecallEnemy(unit);
    if (const UnitEnemyConfig* enemyCfg = ConfigHelper::GetUnitEnemyConfig(info.codeName)) {
        // Works on a copy, because ApplyRate and MultiGold change the reward and the shared
        // configuration must keep its values for the next enemy.
        RewardRandomConfig reward = enemyCfg->deadReward;
        reward.ApplyRate();
        reward.MultiGold(static_cast<float>(GamePlayUtil::goldMulti));
        DropRewardFx(reward, fellAt);
        EarnMapReward(reward);
    }
    unitKillCount += 1;
    // Pays at kills 100, 200 and so on; the count was raised just above, so it is never 0 here.
    if (unitKillCount % 100 == 0 && commonAttInfo.coinPer100Kill > 0) {
        DropRewardFx(RESOURCE_TYPE::COIN, commonAttInfo.coinPer100Kill, Localization::GetString("BONUS_100_KILL"));
        EarnMapReward(RESOURCE_TYPE::COIN, commonAttInfo.coinPer100Kill);
    }
    auto& statistic = DataManager::userData.gameStatistic;
    if (info.isBoss) {
        // Until this is cleared, IsHaveBossToKill keeps the vehicle waiting at the end of the
        // target level.
        isHaveBossOnMap = false;
        if (commonAttInfo.goldBoss > 0) {
            RewardConfig reward;
            reward.gold = commonAttInfo.goldBoss;
            reward.MultiGold(static_cast<float>(GamePlayUtil::goldMulti));
            DropRewardFx(reward, Localization::GetString("BONUS_GOLD_BOSS"));
            EarnMapReward(reward);
        }
        statistic.bossKill = SafeMath::Add(statistic.bossKill, 1);
    }
    statistic.enemyKill = SafeMath::Add(statistic.enemyKill, 1);
}

void MapMain::OnVehicleDead(UnitBase* /*unit*/) {
    StartDefeat(DataManager::mainGame);
    PlayEndScene();
    if (CameraController* camera = Camera()) camera->CameraShake(true);
    // The drones were made invulnerable in LoadGadgets and outlive the vehicle they follow, so
    // they are switched off by hand.
    for (UnitDrone* drone : Owner().GetComponentsInChildren<UnitDrone>(true)) drone->SetEnabled(false);
}

// The two bystanders run off screaming from the wreck, each its own way to the left.
void MapMain::PlayEndScene() {
    UnitVehicle* car = Vehicle();
    if (!car) return;
    const Vec3 from = car->Owner().Position();
    for (const char* name : {"NPC_Zadavu", "NPC_Zade"}) {
        auto* npc = dynamic_cast<UnitNPC*>(AttachUnit(name, UNIT_TEAM::ALLIES));
        if (!npc) continue;
        // The team has to match the one given to AttachUnit, because removal from the live lists
        // goes by unitInfo.team.
        npc->ApplyInfo(BystanderInfo("NPC", UNIT_TEAM::ALLIES, 2147483648.f, 8, 14), this, true);
        npc->Owner().SetPosition(from);
        const Vec2 r = RandomUtil::InsideUnitCircle();
        // From a wreck at x 200 each runs to somewhere between x 110 and 170, up to 30 units above
        // or below it.
        npc->MoveTo(Vec2{from.x - 60 + 30 * r.x, from.y + 30 * r.y});
        npc->ScreamOut();
    }
}

void MapMain::EndMap() {
    // Must come first: a second call ends here, before the extra gold could be credited again.
    if (!StopForEnd()) return;
    auto controller = GameController::Instance();
    const bool offline = singleton::Exists(controller) && controller->isOfflineMode;
    GamePlayData& game = DataManager::mainGame;
    if (GamePlayUtil::IsRemainGoldExtra() && !offline) {
        // The extra is a share of the gold earned so far: a value of 0.5 on 1000 gold gives 500,
        // for 1500 in all. It is credited before MapBase::EndMap, which reports the game as over.
        game.goldExtra = SafeMath::FromDouble(
            static_cast<float>(GamePlayUtil::GetGoldExtraValue() * static_cast<float>(game.earnGold)));
        EarnMapReward(RESOURCE_TYPE::GOLD, game.goldExtra);
    }
    MapBase::EndMap();
}

bool MapMain::SpendResource(RESOURCE_TYPE type, int64_t price, const std::function<void()>& onDone,
                            const std::function<void()>& onFail) {
    // Another resource is refused without calling onFail, which is kept for a lack of coins.
    if (type != RESOURCE_TYPE::COIN) return false;
    GamePlayData& game = DataManager::mainGame;
    // A balance equal to the price is enough: 50 coins pay for 50 and leave 0.
    if (game.coin < price) {
        if (onFail) onFail();
        return false;
    }
    game.coin = SafeMath::Sub(game.coin, price);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, game.coin);
    // Runs before the save, so that changes it makes to the user data are in place when the data
    // is saved.
    if (onDone) onDone();
    DataManager::SaveLocalUserData(0, true);
    return true;
}

void MapMain::OnAllyAttChange(MAP_TYPE /*type*/, const std::string& codeName) {
    // An empty code means the common values changed. Notices that name a gadget are handled by
    // GadgetUnit, which in turn ignores the empty code.
    if (codeName.empty()) commonAttInfo = GamePlayUtil::BuildCommonAttInfo();
}

void MapMain::OnDestroy() {
    // The observer was registered by bare pointer, so it must be taken off before the map is gone.
    if (observing_) GamePlayUtil::RemoveAlliesAttChangeObserver(this);
    observing_ = false;
}

void RegisterMapComponents() {
    engine::ComponentTypes::Register<MapMain>("MapMain");
    engine::ComponentTypes::Register<DropItem>("DropItem");
    engine::ComponentTypes::Register<UnitSpawnerFixedTime>("UnitSpawnerFixedTime");
    engine::ComponentTypes::Register<UnitSpawnerPassive>("UnitSpawnerPassive");
    engine::ComponentTypes::Register<UnitSpawnerActive>("UnitSpawnerActive");
    engine::ComponentTypes::Register<MapTest>("MapTest");
}
