// The content check of the shipped configuration documents: the one the game runs with and the
// test variant the test switch picks, each checked alike.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "data/ConfigHelper.h"
#include "data/EnumName.h"
#include "data/IOUtilities.h"
#include "data/ProductCodeName.h"
#include "data/RecordText.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {

// Both folders are checked in this order with the same rules, and an error in one does not stop
// the other.
constexpr const char* kFolders[] = {"Configs", "ConfigsTest"};

// The errors of one folder's documents, each line starting with the document's name.
struct Checker {
    // A reference to the caller's list, so lines from loading and from every check land there in
    // the order they are found.
    std::vector<std::string>& errors;
    std::string config;  // "Configs/GameConfig.json"
    std::string spawn;   // "Configs/MapMainSpawn.json"
    // The format string is checked against its arguments at compile time, so the text has to be a
    // literal. Text built at run time goes in as an argument.
    template <class... A>
    void Fail(fmt::format_string<A...> text, A&&... args) {
        errors.push_back(config + ": " + fmt::format(text, std::forward<A>(args)...));
    }
    template <class... A>
    void FailSpawn(fmt::format_string<A...> text, A&&... args) {
        errors.push_back(spawn + ": " + fmt::format(text, std::forward<A>(args)...));
    }
};

// Reads the bytes unchanged, in blocks. A file that cannot be opened gives nullopt, while an empty
// file gives an empty string and goes on to the parser.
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

// The path is where the document lies, and the name is the short form shown in errors. No value
// means that one error line was added.
template <class T>
std::optional<T> Load(const std::filesystem::path& path, const std::string& name, std::vector<std::string>& errors) {
    std::optional<std::string> text = ReadText(path);
    if (!text) {
        errors.push_back(name + ": missing");
        return std::nullopt;
    }
    // A parse failure is turned into an error line, so one bad document does not end the whole
    // check.
    try {
        return RecordFromText<T>(*text);
    } catch (const std::exception& e) {
        errors.push_back(name + ": " + e.what());
        return std::nullopt;
    }
}

// A code must read as its own kind under the substring tests, and as no other.
void CheckKind(Checker& check, const std::string& table, const std::string& code, EQUIP_TYPE kind, bool vehicle,
               bool enemy) {
    // The three tests are independent, so one badly named code can give up to three lines.
    if (ConfigHelper::GetEquipmentType(code) != kind) check.Fail("{} {} reads as another kind of item", table, code);
    if (ConfigHelper::IsVehicle(code) != vehicle)
        check.Fail("{} {} is{} taken for a vehicle", table, code, vehicle ? " not" : "");
    // Enemies are exempt because a boss is itself an enemy unit.
    if (!enemy && ConfigHelper::IsBoss(code)) check.Fail("{} {} is taken for a boss", table, code);
}

void CheckAttTable(Checker& check, const std::string& owner, const AttributeTable& table) {
    // Only the key is looked at; the values of an attribute row are not judged here.
    for (const auto& [att, cfg] : table)
        if (att == ATTRIBUTE::NONE) check.Fail("{} has an attribute NONE", owner);
}

// Walks each table of the gameplay part and then the references between them. Nothing returns
// early, so a single run lists every problem it can find.
void CheckGamePlay(Checker& check, const GamePlayConfig& cfg) {
    for (const auto& [code, unit] : cfg.unitEnemyCfg) {
        CheckKind(check, "unitEnemyCfg", code, EQUIP_TYPE::NONE, false, true);
        if (unit.atkSpeed <= 0) check.Fail("enemy {} never attacks", code);
        // Only ranged attackers need a bullet; an empty one is accepted for other attack types.
        if (unit.atkType == ATACK_TYPE::RANGE && unit.bullet.empty()) check.Fail("ranged enemy {} has no bullet", code);
    }
    for (const auto& [code, w] : cfg.weaponCfg) {
        CheckKind(check, "weaponCfg", code, EQUIP_TYPE::WEAPON, false, false);
        CheckAttTable(check, code, w.attCfg);
        if (w.size.x <= 0 || w.size.y <= 0) check.Fail("weapon {} has no footprint", code);
        // ALL is refused along with NONE, since an item must belong to one definite class.
        if (w.type == WEAPON_TYPE::NONE || w.type == WEAPON_TYPE::ALL) check.Fail("weapon {} has no class", code);
        if (w.atkType == ATACK_TYPE::RANGE && w.bullet.empty()) check.Fail("ranged weapon {} has no bullet", code);
    }
    for (const auto& [code, b] : cfg.bumperCfg) {
        CheckKind(check, "bumperCfg", code, EQUIP_TYPE::BUMPER, false, false);
        CheckAttTable(check, code, b.attCfg);
    }
    for (const auto& [code, g] : cfg.gadgetCfg) {
        CheckKind(check, "gadgetCfg", code, EQUIP_TYPE::GADGET, false, false);
        CheckAttTable(check, code, g.attCfg);
        if (g.type == GADGET_TYPE::NONE) check.Fail("gadget {} has no type", code);
        // An empty ability name is allowed and means no lookup. A name that is given must exist in
        // the ability table.
        if (!g.abilityName.empty() && !cfg.abilitiesCfg.contains(g.abilityName))
            check.Fail("gadget {} names unknown ability {}", code, g.abilityName);
    }
    for (const auto& [code, v] : cfg.vehicleCfg) {
        CheckKind(check, "vehicleCfg", code, EQUIP_TYPE::NONE, true, false);
        CheckAttTable(check, code, v.attCfg);
        if (!v.attCfg.contains(ATTRIBUTE::HP)) check.Fail("vehicle {} has no HP", code);
    }
    CheckAttTable(check, "commonAttCfg", cfg.commonAttCfg);
    // Player-wide rows are listed by the resource group; an attribute outside it would never show.
    const std::vector<ATTRIBUTE>& resources = GamePlayUtil::listAttResourceGroup;
    for (const auto& [att, entry] : cfg.commonAttCfg)
        if (std::find(resources.begin(), resources.end(), att) == resources.end())
            check.Fail("commonAttCfg holds {}, which is not a player-wide attribute", EnumName(att));

    const Others& o = cfg.others;
    // Pointers avoid copying the two strings. If both fields name the same unknown vehicle, it is
    // reported twice.
    for (const std::string* v : {&o.firstVehicle, &o.defaultVehicle})
        if (!cfg.vehicleCfg.contains(*v)) check.Fail("others names unknown vehicle {}", *v);
    if (!cfg.weaponCfg.contains(o.defaultWeapon)) check.Fail("others names unknown weapon {}", o.defaultWeapon);
    if (o.defaultBumperAs <= 0) check.Fail("others.defaultBumperAs must be above 0");

    const EnemyCommonConfig& e = cfg.enemyCommonCfg;
    // Only emptiness is tested; the two lists are not compared in length.
    if (e.waveUpAtk.empty() || e.waveUpHP.empty()) check.Fail("enemyCommonCfg needs a growth factor per map");

    // Gadget slots: one price for every slot but the free one.
    if (cfg.unlockGadgetPrices.size() < RkCommon::GADGET_SLOT - 1)
        check.Fail("unlockGadgetPrices needs {} prices", RkCommon::GADGET_SLOT - 1);

    std::set<std::string> drops;
    for (const std::string& code : cfg.listDropEquipment) {
        // The three item tables are the only places a dropped code may come from, so a vehicle or
        // enemy code is reported too.
        if (!cfg.weaponCfg.contains(code) && !cfg.bumperCfg.contains(code) && !cfg.gadgetCfg.contains(code))
            check.Fail("listDropEquipment names unknown item {}", code);
        // The drop rule passes over owned codes, so a repeated entry could never drop again. A
        // code listed three times gives two lines.
        if (!drops.insert(code).second) check.Fail("listDropEquipment has {} twice", code);
    }

    const CardFunctionConfig& c = cfg.cardFunctionCfg;
    // Visits every enumerator of CARD_ATT through its compile-time description, so a newly added
    // card is required in the configuration without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<CARD_ATT>>([&](auto d) {
        if (d.value != CARD_ATT::NONE && !c.listCards.contains(d.value)) check.Fail("card {} missing", d.name);
    });
    for (const auto& [att, card] : c.listCards) {
        if (att == CARD_ATT::NONE) check.Fail("card NONE configured");
        // Extra values are accepted: with maxCardLevel 5, a card with 4 values fails and one with
        // 7 passes. The size is cast so that both sides are signed.
        if (static_cast<int>(card.values.size()) < c.maxCardLevel)
            check.Fail("card {} needs a value per level", EnumName(att));
        if (card.buffType == CARD_BUFF_TYPE::SPECIAL_ABILITY && !cfg.abilitiesCfg.contains(card.abilityName))
            check.Fail("card {} names unknown ability {}", EnumName(att), card.abilityName);
    }
    for (CARD_ATT att : c.gdForFirstCard)
        if (!c.listCards.contains(att)) check.Fail("gdForFirstCard names unconfigured card {}", EnumName(att));
    // The loop above finds nothing wrong with an empty list, so emptiness needs its own test.
    if (c.gdForFirstCard.empty()) check.Fail("gdForFirstCard is empty");
    if (c.setCount < 1) check.Fail("cardFunctionCfg.setCount must be at least 1");
    if (c.maxSlot < 2) check.Fail("cardFunctionCfg.maxSlot must be at least 2");
    // Two slots need no price, so maxSlot 5 asks for 3 prices. The signed cast matters when
    // maxSlot is below 2: the difference is then negative and this test stays quiet, leaving the
    // line above to report it.
    if (static_cast<int>(c.gemUnlockPrice.size()) < c.maxSlot - 2)
        check.Fail("gemUnlockPrice needs maxSlot - 2 prices");
    if (c.quantityForLevelUp < 1) check.Fail("quantityForLevelUp must be at least 1");

    if (cfg.listGameSpeed.empty()) check.Fail("listGameSpeed is empty");
    // Indexes count from 0, so 3 speeds allow 0 to 2. With an empty list all three indexes are
    // reported as well.
    const int speeds = static_cast<int>(cfg.listGameSpeed.size());
    for (int index : {cfg.startGameSpeedIndex, cfg.maxFreeGameSpeedIndex, cfg.iapGameSpeedIndex})
        if (index < 0 || index >= speeds) check.Fail("game speed index {} out of range", index);
}

// The waves of a spawn table: named in order, each with turns of known enemies. A table inside the
// configuration document reports as that document.
void CheckSpawn(Checker& check, const SpawnFixedTimeCfg& spawn, const GamePlayConfig& cfg, bool inConfig) {
    // Messages are gathered first, so the choice of which document to blame is made once, at the
    // end.
    std::vector<std::string> found;
    const auto fail = [&](std::string text) { found.push_back(std::move(text)); };
    if (spawn.listWave.empty()) fail("no waves");
    // 10 waves make whole stages and 7 do not. Zero also passes here, which is why an empty table
    // has its own line above.
    if (spawn.listWave.size() % RkCommon::LEVEL_PER_STAGE != 0) fail("waves must come in stages of 5");
    int n = 0;
    for (const auto& [name, wave] : spawn.listWave) {
        ++n;
        // The number is the position in the table, so a gap shows on every later wave: after
        // Wave1, a Wave3 and a Wave4 stand second and third and both are reported.
        if (name != fmt::format("Wave{}", n)) fail(fmt::format("wave {} out of order", name));
        int m = 0;
        for (const auto& [turnName, turn] : wave.listTurn) {
            // Turn numbers start again at 1 in each wave.
            ++m;
            if (turnName != fmt::format("Turn{}", m)) fail(fmt::format("{} turn {} out of order", name, turnName));
            for (const auto& [code, count] : turn.listUnit) {
                if (!cfg.unitEnemyCfg.contains(code)) fail(fmt::format("{} names unknown enemy {}", name, code));
                if (count <= 0) fail(fmt::format("{} has a count of {} for {}", name, count, code));
            }
        }
        if (wave.listTurn.empty()) fail(fmt::format("{} has no turn", name));
    }
    for (const std::string& text : found) {
        if (inConfig)
            check.Fail("mainSpawmCfg: {}", text);
        else
            check.FailSpawn("{}", text);
    }
}

// The store and the timed rewards: every product is one the game knows and names its kind
// exactly, and the lengths the rules divide by or count down are above 0.
void CheckMeta(Checker& check, const GameConfig& cfg) {
    const auto known = [](const std::string& code) {
        const auto& all = ProductCodeName::allProductList;
        // The free gem product is accepted by its own comparison, whether or not the product list
        // holds it.
        return code == ProductCodeName::GEM_FREE || std::find(all.begin(), all.end(), code) != all.end();
    };
    for (const auto& [code, product] : cfg.monetizeCfg.shopConfig.productList) {
        if (!known(code)) check.Fail("productList names unknown product {}", code);
        // The kind is stored as text, so it is tried against the enumerator names; no match means
        // the kind is unknown.
        if (!EnumFromName<PRODUCT_TYPE>(product.productType))
            check.Fail("product {} has the unknown kind \"{}\"", code, product.productType);
    }
    if (cfg.idleResourceConfig.fullTime <= 0) check.Fail("idleResourceConfig.fullTime must be above 0");
    if (cfg.monetizeCfg.shopConfig.hoursForFree <= 0) check.Fail("shopConfig.hoursForFree must be above 0");
    // The interstitial gap is the first entry at or above the battle count, so the keys must rise.
    int last = std::numeric_limits<int>::min();
    // Equal keys fail too: 5, 10, 10 reports the second 10. The comparison is with the key just
    // before, even one already reported, so 5, 20, 10, 15 gives a single line.
    for (const auto& [battles, gap] : cfg.monetizeCfg.itGapByBattle) {
        if (battles <= last) check.Fail("itGapByBattle keys must rise, {} comes after {}", battles, last);
        last = battles;
    }
    // Days run from 1 to DG_DAY. A day missing from a table is not reported, only one outside the
    // range.
    for (const auto* days : {&cfg.dailyGiftCfg.gemReward, &cfg.dailyGiftCfg.goldRewardRate})
        for (const auto& [day, amount] : *days)
            if (day < 1 || day > RkCommon::DG_DAY) check.Fail("dailyGiftCfg names day {} outside the cycle", day);
}

}  // namespace

bool CheckGameConfig(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
    // The caller's list may already hold errors, so success means that this call added none.
    const std::size_t before = errors.size();
    for (const char* folder : kFolders) {
        Checker check{errors, fmt::format("{}/GameConfig.json", folder), fmt::format("{}/MapMainSpawn.json", folder)};
        std::optional<GameConfig> config = Load<GameConfig>(contentDir / check.config, check.config, errors);
        // The spawn document is loaded before the configuration is tested, so a fault in reading
        // either one is reported even when both fail.
        std::optional<SpawnFixedTimeCfg> spawn = Load<SpawnFixedTimeCfg>(contentDir / check.spawn, check.spawn, errors);
        // Every later check needs the configuration, if only to know the enemy codes, so without
        // it the folder ends here.
        if (!config) continue;
        CheckMeta(check, *config);
        CheckGamePlay(check, config->gamePlayCfg);
        // A spawn table inside the configuration is optional, so an empty one is skipped. The
        // separate spawn document gets no such pass and fails with "no waves".
        if (!config->gamePlayCfg.mainSpawmCfg.listWave.empty())
            CheckSpawn(check, config->gamePlayCfg.mainSpawmCfg, config->gamePlayCfg, true);
        if (spawn) CheckSpawn(check, *spawn, config->gamePlayCfg, false);
    }
    return errors.size() == before;
}
