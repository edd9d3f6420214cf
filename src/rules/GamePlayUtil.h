#pragma once
// The rules service: every screen and the battle map ask it for values and call it to change the
// player data. One class of static functions spread over files by topic (Attributes.cpp,
// Prices.cpp, Cards.cpp, ...). Operations that change the player data take no payment and, unless
// said otherwise, do not save: the caller pays, then saves once its change is complete.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitInfo.h"
#include "data/Attribute.h"
#include "data/CardTypes.h"
#include "data/GamePlayData.h"
#include "data/IntPos.h"
#include "data/ItemTypes.h"
#include "data/UserData.h"
#include "rules/AllyAttChangeObserver.h"
#include "rules/AttButtonData.h"
#include "rules/CardItemData.h"
#include "rules/EquipmentViewData.h"

class GamePlayUtil {
public:
    // ---- The records the rules read and change ----------------------------------------------------
    // The player data, the battle record and the local save with its change notice. The boot binds
    // them to the data manager's records; tests bind their own. Unbound, each has a record of its
    // own and saving does nothing.
    static UserData& userData();
    static GamePlayData& mainGame();
    static void SaveLocalWithNotice();
    static void BindData(UserData* user, GamePlayData* battle, std::function<void()> saveLocal);

    // ---- Attribute values and prices --------------------------------------------------------------
    static const std::vector<ATTRIBUTE> ListAttAtkGroup;
    static const std::vector<ATTRIBUTE> listAttVehicleGroup;
    static const std::vector<ATTRIBUTE> listAttResourceGroup;
    static const std::vector<ATTRIBUTE> listAttAllies;
    static const std::vector<ATTRIBUTE> percentAtt;  // shown as percentages
    static constexpr IntPos BUMPER_SIZE{1, 2};
    static constexpr const char* CommonAttCodeNameOwner = "COMMON_ATT_OWNER";  // cards' name for the player

    // The value at the level the map type selects (MAIN adds the in-battle level).
    static float GetEquipmentAttFinalValue(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static float GetEquipmentAttFinalValue(const std::string& codeName, ATTRIBUTE att, int level, bool& isMax);
    static float GetVehicleAttFinalValue(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static float GetVehicleAttFinalValue(const std::string& codeName, ATTRIBUTE att, int level, bool& isMax);
    static float GetCommonAttFinalValue(MAP_TYPE mapType, ATTRIBUTE att);
    static float GetCommonAttFinalValue(ATTRIBUTE att, int level, bool& isMax);

    static int64_t GetEquipmentAttFinalUpgradeGold(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetEquipmentAttFinalUpgradeCoin(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetVehicleAttFinalUpgradeGold(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetVehicleAttFinalUpgradeCoin(const std::string& codeName, ATTRIBUTE att);
    static int64_t GetCommonAttFinalUpgradeGold(ATTRIBUTE att);
    static int64_t GetCommonAttFinalUpgradeCoin(ATTRIBUTE att);

    static float GetCardBuff(const std::string& targetCodeName, ATTRIBUTE att, float value);
    static std::string GetAttDisplayValue(ATTRIBUTE att, float value);
    static std::vector<ATTRIBUTE> GetAllAttByGroup(ATT_GROUP group);

    // ---- Upgrades and attribute rows --------------------------------------------------------------
    // Raise one level by 1 (MAIN: in-battle, NONE: permanent) and tell the observers; false and no
    // change for any other map type, but the observers are told all the same.
    static bool UpgradeEquipmentAtt(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static bool UpgradeVehicleAtt(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att);
    static bool UpgradeCommonAtt(MAP_TYPE mapType, ATTRIBUTE att);
    // The observer must be a scene thing (an engine Object); anything else is refused.
    static void AddAlliesAttChangeObserver(AllyAttChangeObserver* observer);
    static void RemoveAlliesAttChangeObserver(AllyAttChangeObserver* observer);
    static int AlliesAttChangeObserverCount();

    static std::optional<EquipmentAttButtonData> GetEquipmentAttBtData(MAP_TYPE mapType, const std::string& codeName,
                                                                       ATTRIBUTE att);
    static EquipmentAttRows GetEquipmentAttBtDatas(MAP_TYPE mapType, const std::string& vehicleCode);
    static EquipmentAttRows GetGadgetAttBtDatas(MAP_TYPE mapType);
    static std::vector<EquipmentAttButtonData> GetSimpleEquipmentAttData(const std::string& codeName);
    static std::vector<VehicleAttButtonData> GetVehicleAttBtDataList(MAP_TYPE mapType, const std::string& vehicleCode,
                                                                     ATT_GROUP group);
    static std::vector<CommonAttButtonData> GetCommonAttBtDataList(MAP_TYPE mapType, ATT_GROUP group);
    static int GetEquipmentAttCount(const std::string& codeName);
    // The dearest next level among the current vehicle's items; 0 with no row at all.
    static int64_t GetMaxUpgradeEquipmentPrice();

    // ---- Unit statistics --------------------------------------------------------------------------
    static UnitInfo BuildVehicleInfo(const std::string& codeName);
    static UnitInfo BuildWeaponInfo(const std::string& codeName);
    static UnitInfo BuildBumperInfo(const std::string& codeName);
    static UnitInfo BuildGadgetUnitInfo(const std::string& codeName);
    // An enemy the document lacks keeps only its code, team and boss mark.
    static UnitInfo BuildEnemyInfo(const std::string& codeName, int map, int wave);
    static CommonAttInfo BuildCommonAttInfo();

    // ---- Equipment and vehicles -------------------------------------------------------------------
    static bool IsOwnEquipment(const std::string& codeName);
    static EquipmentData* GetEquipmentData(const std::string& codeName);
    static VehicleData* GetVehicleData(const std::string& codeName);
    static void AddEquipment(const std::string& codeName);
    static bool AddVehicle(const std::string& codeName);
    static bool IsUnlockGarage();
    static bool IsHaveWeapon(WEAPON_TYPE type);
    static bool IsHaveGadget(GADGET_TYPE type);
    static void CheatAllEquipment();
    static bool CheatAllVehicle();
    static bool EquipEquipment(const std::string& codeName, const std::string& vehicleCode, const std::string& grid,
                               IntPos pos);
    static bool UnEquipEquipment(const std::string& codeName, const std::string& vehicleCode);

    static std::string GetNextDropEquipment();
    static std::string GetNextDropEquipment(EQUIP_TYPE type, int& stage);

    static std::optional<EquipmentViewData> GetEquipmentViewData(const std::string& codeName,
                                                                 const std::string& vehicleCode);
    static std::vector<EquipmentViewData> GetListEquipmentViewData(EQUIP_TYPE type, const std::string& vehicleCode,
                                                                   bool onlyEquiped);
    static std::vector<EquipmentViewData> GetListEquipmentViewDataOnVehicle(const std::string& vehicleCode,
                                                                            EQUIP_TYPE type, const std::string& grid);
    static VehicleViewData GetVehicleViewData(const std::string& codeName);
    static std::vector<VehicleViewData> GetListVehicleViewData();

    // ---- Gadget slots -----------------------------------------------------------------------------
    // Brings a short slot list to its full length with locked slots; a gadget in slot 0 keeps it.
    static void CheckInitGara();
    static bool EquipGadget(const std::string& codeName, int slot);
    static bool UnEquipGadget(const std::string& codeName);
    static int GetAvailableGadgetSlot();
    static void UnlockGadgetSlot(int slot);  // saves with notice
    static int GetUnlockGadgetSlotGemPrice();
    static std::optional<EquipmentViewData> GetEquipedGadgetViewData(int slot);
    static std::vector<GadgetSlotData> GetGadgetInGaraDemoView();

    // ---- Cards ------------------------------------------------------------------------------------
    // A set of -1 is the selected set; a slot of -1 the first free slot.
    static bool IsUnlockCardFunction();
    static void AddCard(CARD_ATT att, int quantity);
    static CardData* GetCardData(CARD_ATT att);
    static bool IsHaveCard(CARD_ATT att);
    static bool IsCanLevelUpCard(CARD_ATT att);
    static bool LevelUpCard(CARD_ATT att);  // saves with notice
    static int GetRemainCardGemSlot();
    static int GetCardUnlockGemPrice();
    static bool UnlockCardSlotByGem();
    static bool UnlockCardSlotByIAP();
    static void FixCardFunctionData();
    static bool IsFullCardSlot(int set);
    static bool EquipCard(CARD_ATT att, int set, int slot);  // saves with notice on success
    static bool UnEquipCard(CARD_ATT att, int set);          // saves with notice on success
    static bool IsEquipped(CARD_ATT att, int set);
    static float GetCardFinalValue(CARD_ATT att, bool isNextLevel);
    static std::vector<CARD_ATT> GetCardRollPool();
    static CARD_ATT PickRollCard();
    static std::vector<CardItemData> GetOwnerCardList();
    static std::optional<CardItemData> GetCardItemData(CARD_ATT att);
    static std::vector<CARD_ATT> GetCardsOnCurBoard();
    static std::vector<CardBoardItemData> GetBoardCardList();
    static bool IsCardMatch(const std::string& targetCodeName, ATTRIBUTE targetAtt, CARD_ATT att);
    static std::string GetCardValueDisplay(CARD_ATT att, float value);
    static void CheatAllCard();
};

// The content check of the shipped configuration: every reference resolves, every list the rules
// index is long enough, and no code name reads as the wrong kind. Each error names the document.
bool CheckGameConfig(const std::filesystem::path& contentDir, std::vector<std::string>& errors);
