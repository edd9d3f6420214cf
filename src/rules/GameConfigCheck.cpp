// The content check of the shipped configuration documents.
#include <fmt/format.h>

#include <set>

#include "data/ConfigHelper.h"
#include "data/EnumName.h"
#include "data/IOUtilities.h"
#include "data/RecordText.h"
#include "rules/GamePlayUtil.h"

namespace {

constexpr const char* kConfig = "Configs/GameConfig.json";
constexpr const char* kSpawn = "Configs/MapMainSpawn.json";

struct Checker {
    std::vector<std::string>& errors;
    void Fail(const std::string& text) { errors.push_back(text); }
};

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

template <class T>
std::optional<T> Load(const std::filesystem::path& path, const char* name, Checker& check) {
    std::optional<std::string> text = ReadText(path);
    if (!text) {
        check.Fail(fmt::format("{}: missing", name));
        return std::nullopt;
    }
    try {
        return RecordFromText<T>(*text);
    } catch (const std::exception& e) {
        check.Fail(fmt::format("{}: {}", name, e.what()));
        return std::nullopt;
    }
}

// A code must read as its own kind under the substring tests, and as no other.
void CheckKind(Checker& check, const std::string& table, const std::string& code, EQUIP_TYPE kind, bool vehicle,
               bool enemy) {
    if (ConfigHelper::GetEquipmentType(code) != kind)
        check.Fail(fmt::format("{}: {} {} reads as another kind of item", kConfig, table, code));
    if (ConfigHelper::IsVehicle(code) != vehicle)
        check.Fail(fmt::format("{}: {} {} is{} taken for a vehicle", kConfig, table, code, vehicle ? " not" : ""));
    if (!enemy && ConfigHelper::IsBoss(code))
        check.Fail(fmt::format("{}: {} {} is taken for a boss", kConfig, table, code));
}

void CheckAttTable(Checker& check, const std::string& owner, const AttributeTable& table) {
    for (const auto& [att, cfg] : table)
        if (att == ATTRIBUTE::NONE) check.Fail(fmt::format("{}: {} has an attribute NONE", kConfig, owner));
}

void CheckGamePlay(Checker& check, const GamePlayConfig& cfg) {
    for (const auto& [code, unit] : cfg.unitEnemyCfg) {
        CheckKind(check, "unitEnemyCfg", code, EQUIP_TYPE::NONE, false, true);
        if (unit.atkSpeed <= 0) check.Fail(fmt::format("{}: enemy {} never attacks", kConfig, code));
        if (unit.atkType == ATACK_TYPE::RANGE && unit.bullet.empty())
            check.Fail(fmt::format("{}: ranged enemy {} has no bullet", kConfig, code));
    }
    for (const auto& [code, w] : cfg.weaponCfg) {
        CheckKind(check, "weaponCfg", code, EQUIP_TYPE::WEAPON, false, false);
        CheckAttTable(check, code, w.attCfg);
        if (w.size.x <= 0 || w.size.y <= 0) check.Fail(fmt::format("{}: weapon {} has no footprint", kConfig, code));
        if (w.type == WEAPON_TYPE::NONE || w.type == WEAPON_TYPE::ALL)
            check.Fail(fmt::format("{}: weapon {} has no class", kConfig, code));
        if (w.atkType == ATACK_TYPE::RANGE && w.bullet.empty())
            check.Fail(fmt::format("{}: ranged weapon {} has no bullet", kConfig, code));
    }
    for (const auto& [code, b] : cfg.bumperCfg) {
        CheckKind(check, "bumperCfg", code, EQUIP_TYPE::BUMPER, false, false);
        CheckAttTable(check, code, b.attCfg);
    }
    for (const auto& [code, g] : cfg.gadgetCfg) {
        CheckKind(check, "gadgetCfg", code, EQUIP_TYPE::GADGET, false, false);
        CheckAttTable(check, code, g.attCfg);
        if (g.type == GADGET_TYPE::NONE) check.Fail(fmt::format("{}: gadget {} has no type", kConfig, code));
        if (!g.abilityName.empty() && !cfg.abilitiesCfg.contains(g.abilityName))
            check.Fail(fmt::format("{}: gadget {} names unknown ability {}", kConfig, code, g.abilityName));
    }
    for (const auto& [code, v] : cfg.vehicleCfg) {
        CheckKind(check, "vehicleCfg", code, EQUIP_TYPE::NONE, true, false);
        CheckAttTable(check, code, v.attCfg);
        if (!v.attCfg.contains(ATTRIBUTE::HP)) check.Fail(fmt::format("{}: vehicle {} has no HP", kConfig, code));
    }
    CheckAttTable(check, "commonAttCfg", cfg.commonAttCfg);

    const Others& o = cfg.others;
    for (const std::string* v : {&o.firstVehicle, &o.defaultVehicle})
        if (!cfg.vehicleCfg.contains(*v)) check.Fail(fmt::format("{}: others names unknown vehicle {}", kConfig, *v));
    if (!cfg.weaponCfg.contains(o.defaultWeapon))
        check.Fail(fmt::format("{}: others names unknown weapon {}", kConfig, o.defaultWeapon));
    if (o.defaultBumperAs <= 0) check.Fail(fmt::format("{}: others.defaultBumperAs must be above 0", kConfig));

    const EnemyCommonConfig& e = cfg.enemyCommonCfg;
    if (e.waveUpAtk.empty() || e.waveUpHP.empty())
        check.Fail(fmt::format("{}: enemyCommonCfg needs a growth factor per map", kConfig));

    // Gadget slots: one price for every slot but the free one.
    if (cfg.unlockGadgetPrices.size() < 3) check.Fail(fmt::format("{}: unlockGadgetPrices needs 3 prices", kConfig));

    std::set<std::string> drops;
    for (const std::string& code : cfg.listDropEquipment) {
        if (!cfg.weaponCfg.contains(code) && !cfg.bumperCfg.contains(code) && !cfg.gadgetCfg.contains(code))
            check.Fail(fmt::format("{}: listDropEquipment names unknown item {}", kConfig, code));
        if (!drops.insert(code).second) check.Fail(fmt::format("{}: listDropEquipment has {} twice", kConfig, code));
    }

    const CardFunctionConfig& c = cfg.cardFunctionCfg;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<CARD_ATT>>([&](auto d) {
        if (d.value != CARD_ATT::NONE && !c.listCards.contains(d.value))
            check.Fail(fmt::format("{}: card {} missing", kConfig, d.name));
    });
    for (const auto& [att, card] : c.listCards) {
        if (att == CARD_ATT::NONE) check.Fail(fmt::format("{}: card NONE configured", kConfig));
        if (static_cast<int>(card.values.size()) < c.maxCardLevel)
            check.Fail(fmt::format("{}: card {} needs a value per level", kConfig, EnumName(att)));
        if (card.buffType == CARD_BUFF_TYPE::SPECIAL_ABILITY && !cfg.abilitiesCfg.contains(card.abilityName))
            check.Fail(fmt::format("{}: card {} names unknown ability {}", kConfig, EnumName(att), card.abilityName));
    }
    for (CARD_ATT att : c.gdForFirstCard)
        if (!c.listCards.contains(att))
            check.Fail(fmt::format("{}: gdForFirstCard names unconfigured card {}", kConfig, EnumName(att)));
    if (c.gdForFirstCard.empty()) check.Fail(fmt::format("{}: gdForFirstCard is empty", kConfig));
    if (c.setCount < 1) check.Fail(fmt::format("{}: cardFunctionCfg.setCount must be at least 1", kConfig));
    if (c.maxSlot < 2) check.Fail(fmt::format("{}: cardFunctionCfg.maxSlot must be at least 2", kConfig));
    if (static_cast<int>(c.gemUnlockPrice.size()) < c.maxSlot - 2)
        check.Fail(fmt::format("{}: gemUnlockPrice needs maxSlot - 2 prices", kConfig));
    if (c.quantityForLevelUp < 1) check.Fail(fmt::format("{}: quantityForLevelUp must be at least 1", kConfig));

    if (cfg.listGameSpeed.empty()) check.Fail(fmt::format("{}: listGameSpeed is empty", kConfig));
    const int speeds = static_cast<int>(cfg.listGameSpeed.size());
    for (int index : {cfg.startGameSpeedIndex, cfg.maxFreeGameSpeedIndex, cfg.iapGameSpeedIndex})
        if (index < 0 || index >= speeds)
            check.Fail(fmt::format("{}: game speed index {} out of range", kConfig, index));
}

void CheckSpawn(Checker& check, const SpawnFixedTimeCfg& spawn, const GamePlayConfig& cfg) {
    if (spawn.listWave.empty()) check.Fail(fmt::format("{}: no waves", kSpawn));
    if (spawn.listWave.size() % 5 != 0) check.Fail(fmt::format("{}: waves must come in stages of 5", kSpawn));
    int n = 0;
    for (const auto& [name, wave] : spawn.listWave) {
        ++n;
        if (name != fmt::format("Wave{}", n)) check.Fail(fmt::format("{}: wave {} out of order", kSpawn, name));
        int m = 0;
        for (const auto& [turnName, turn] : wave.listTurn) {
            ++m;
            if (turnName != fmt::format("Turn{}", m))
                check.Fail(fmt::format("{}: {} turn {} out of order", kSpawn, name, turnName));
            for (const auto& [code, count] : turn.listUnit) {
                if (!cfg.unitEnemyCfg.contains(code))
                    check.Fail(fmt::format("{}: {} names unknown enemy {}", kSpawn, name, code));
                if (count <= 0) check.Fail(fmt::format("{}: {} has a count of {} for {}", kSpawn, name, count, code));
            }
        }
        if (wave.listTurn.empty()) check.Fail(fmt::format("{}: {} has no turn", kSpawn, name));
    }
}

}  // namespace

bool CheckGameConfig(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    Checker check{errors};
    std::optional<GameConfig> config = Load<GameConfig>(contentDir / kConfig, kConfig, check);
    std::optional<SpawnFixedTimeCfg> spawn = Load<SpawnFixedTimeCfg>(contentDir / kSpawn, kSpawn, check);
    if (config) CheckGamePlay(check, config->gamePlayCfg);
    if (config && spawn) CheckSpawn(check, *spawn, config->gamePlayCfg);
    return errors.size() == before;
}
