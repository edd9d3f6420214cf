// Long seeded runs of the garage, slot and card operations against the shipped configuration, with
// the invariants checked after every step and a save round trip at the end.
#include <gtest/gtest.h>

#include <set>

#include "data/ConfigHelper.h"
#include "data/EnumName.h"
#include "data/RecordText.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "rules/GamePlayUtil.h"

namespace {

// Equal items fail, except for the ignored value, which may repeat: with the empty string ignored,
// {a, empty, empty} passes and {a, empty, a} does not. The comparison with ignore comes first, so
// such values never enter seen.
template <class T>
bool Unique(const std::vector<T>& items, const T& ignore) {
    std::set<T> seen;
    for (const T& item : items)
        if (item != ignore && !seen.insert(item).second) return false;
    return true;
}

// GetParam seeds the engine's generator and Pick draws from it, so a seed names a run that can be
// repeated when a step fails.
struct RulesRandomTest : ::testing::TestWithParam<uint64_t> {
    engine::VirtualClock clock;
    engine::Engine engine{clock, GetParam()};
    UserData user;
    GamePlayData battle;

    RulesRandomTest() {
        const std::string path = TILVARO_TEST_DATA "/../../content/Configs/GameConfig.json";
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::string all;
        char buffer[4096];
        std::size_t n = 0;
        while (file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) all.append(buffer, n);
        if (file) std::fclose(file);
        ConfigHelper::SetConfig(RecordFromText<GameConfig>(all));
        GamePlayUtil::BindData(&user, &battle, {});
    }
    ~RulesRandomTest() override {
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig(GameConfig{});
    }

    // Callers use the result as an index, as in grids[Pick(4)] with four names, so n itself must
    // stay out of the range and n must be at least 1.
    int Pick(int n) { return engine.GetRandom().Range(0, n); }
    template <class M>
    std::string PickKey(const M& map) {
        // The map must not be empty, since the iterator is dereferenced below.
        auto it = map.begin();
        std::advance(it, Pick(static_cast<int>(map.size())));
        return it->first;
    }
};

TEST_P(RulesRandomTest, InvariantsHoldAndTheSaveReloadsEqual) {
    const GamePlayConfig& gp = ConfigHelper::Config().gamePlayCfg;
    const std::vector<std::string> grids{"main", "sub", "front", "back"};
    std::vector<std::string> items;
    for (const auto& e : gp.weaponCfg) items.push_back(e.first);
    for (const auto& e : gp.bumperCfg) items.push_back(e.first);
    for (const auto& e : gp.gadgetCfg) items.push_back(e.first);
    // Added apart from the configuration tables, so the operations also meet a code that did not
    // come from them.
    items.push_back("W_FromAnOlderDocument");
    GamePlayUtil::AddVehicle(gp.others.defaultVehicle);
    user.progressData.curVehicle = gp.others.defaultVehicle;

    for (int step = 0; step < 4000; ++step) {
        // Item, vehicle and card are drawn on each step, even when the chosen operation ignores
        // them. Adding, removing or moving a draw changes what each seed goes on to do.
        const std::string item = items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
        const std::string vehicle = PickKey(gp.vehicleCfg);
        const auto card = static_cast<CARD_ATT>(Pick(24));
        switch (Pick(16)) {
            case 0:
                GamePlayUtil::AddEquipment(item);
                break;
            case 1:
                GamePlayUtil::AddVehicle(vehicle);
                break;
            case 2:
            case 3:
                // The vehicle comes from the configuration, owned or not, and the cell runs over 0
                // to 5 and 0 to 3 whatever the grid. Two of the sixteen cases lead here, so
                // placing is tried twice as often as any other single case.
                GamePlayUtil::EquipEquipment(item, vehicle, grids[static_cast<std::size_t>(Pick(4))],
                                             {Pick(6), Pick(4)});
                break;
            case 4:
                GamePlayUtil::UnEquipEquipment(item, vehicle);
                break;
            case 5:
                GamePlayUtil::CheckInitGara();
                break;
            case 6:
                GamePlayUtil::EquipGadget(item, Pick(6) - 1);
                break;
            case 7:
                GamePlayUtil::UnEquipGadget(item);
                break;
            case 8:
                GamePlayUtil::UnlockGadgetSlot(Pick(5));
                break;
            case 9:
                GamePlayUtil::AddCard(GamePlayUtil::PickRollCard(), 1 + Pick(3));
                break;
            case 10:
                // The second argument runs from -1 to 2 and the third from -1 to 5, so negative
                // indexes are tried along with usable ones.
                GamePlayUtil::EquipCard(card, Pick(4) - 1, Pick(7) - 1);
                break;
            case 11:
                GamePlayUtil::UnEquipCard(card, Pick(4) - 1);
                break;
            case 12:
                GamePlayUtil::LevelUpCard(card);
                break;
            case 13:
                Pick(2) ? GamePlayUtil::UnlockCardSlotByGem() : GamePlayUtil::UnlockCardSlotByIAP();
                break;
            case 14:
                GamePlayUtil::UpgradeEquipmentAtt(MAP_TYPE::NONE, item, ATTRIBUTE::ATK);
                break;
            case 15:
                user.cardFunctionData.curSet = Pick(4) - 1;
                break;  // even a doctored selection
        }
        // Every reader copes with what the writers left.
        (void)GamePlayUtil::GetBoardCardList();
        (void)GamePlayUtil::GetCardBuff(item, ATTRIBUTE::ATK, 10);
        (void)GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::NONE, vehicle);
        (void)GamePlayUtil::GetGadgetInGaraDemoView();
        (void)GamePlayUtil::GetMaxUpgradeEquipmentPrice();

        // Each vehicle is checked by itself, so one item may stand on several vehicles but not
        // twice on the same one. Empty names do not count.
        for (const auto& [code, data] : user.assetData.vehicleList) {
            std::vector<std::string> placed;
            for (const auto& u : data.usingEquipment) placed.push_back(u.weaponName);
            ASSERT_TRUE(Unique(placed, std::string())) << code << " at step " << step;
        }
        // A copy, because the lock markers are erased before the check: two locked slots are no
        // duplicate, and the save itself must keep them.
        std::vector<std::string> gadgets = user.assetData.gadgetSlots;
        std::erase(gadgets, std::string("lock"));
        ASSERT_TRUE(Unique(gadgets, std::string())) << "gadget slots at step " << step;
        for (const auto& set : user.cardFunctionData.cardSetData) {
            ASSERT_TRUE(Unique(set.cardsList, std::string())) << "card set at step " << step;
            ASSERT_LE(static_cast<int>(set.cardsList.size()), gp.cardFunctionCfg.maxSlot);
        }
        ASSERT_LE(user.cardFunctionData.cardSlot, gp.cardFunctionCfg.maxSlot);
    }

    // Comparing text with text needs no equality operator on UserData, but a field the writer
    // leaves out would go unnoticed.
    const std::string saved = RecordToText(user);
    const UserData reloaded = RecordFromText<UserData>(saved);
    EXPECT_EQ(RecordToText(reloaded), saved);
}

// Each seed gets its own fixture, and so a fresh save and 4000 steps of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, RulesRandomTest, ::testing::Values(1u, 7u, 2024u));

}  // namespace
