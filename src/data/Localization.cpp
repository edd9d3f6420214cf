/*
 * Fills one class-wide key-to-text map from the tables' column for the saved language, and answers
 * lookups from it. Init runs once per instance, settles the language and loads; Reload empties the
 * map and loads again. A load reads the tables in order, gathers the tips and marks itself done
 * before it tells the observers, and AddTextObject brings later ones up to date at once. The map
 * and key order outlive an instance, while the tips, observers and current language belong to it.
 */
#include "data/Localization.h"

#include <algorithm>
#include <exception>

#include "data/LocalizationText.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/SystemLanguage.h"

using engine::LabelStyle;
using engine::TextLanguage;

namespace LanguageId {
std::string_view Name(int id) {
    // The empty first entry lets an id index the array directly.
    static constexpr std::string_view kNames[] = {"",       "English", "Vietnamese", "Spanish", "Portuguese", "French",
                                                  "German", "Korean",  "Japanese",   "Chinese", "Norwegian",  "Dutch"};
    return id >= 1 && id <= Count ? kNames[id] : std::string_view{};
}
}  // namespace LanguageId

namespace {

// Zero means no language chosen yet, which is what Init tests for. This value is used only where
// no setting function is plugged in.
int g_savedLanguage = 0;
Localization::LanguageSetting g_setting;
std::function<platform::SystemLanguage()> g_systemLanguage;

LocalizationFont Font(TextLanguage language, float outline = 0, float glow = 0) {
    LocalizationFont f;
    f.set = true;
    f.style.language = language;
    f.style.outlineWidth = outline;
    f.style.glowSize = glow;
    return f;
}

// Compares with ASCII blanks only, so the bytes of a multi-byte UTF-8 letter never count as space
// and Trim cannot cut one apart.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

Localization::Localization() {
    // Our one family covers Latin and Vietnamese; the script's language picks the CJK faces.
    // Outlines and glows match the look of the buttons and titles.
    const TextLanguage scripts[] = {TextLanguage::Latin, TextLanguage::Vietnamese, TextLanguage::Korean,
                                    TextLanguage::Japanese, TextLanguage::Chinese};
    LocalizationFont* sets[][4] = {
        {&latinFont, &latinFont_OUT_LINE, &latinFont_OUT_LINE_THIN, &latinFont_GLOW},
        {&viFont, &viFont_OUT_LINE, &viFont_OUT_LINE_THIN, &viFont_GLOW},
        {&koreanFont, &koreanFont_OUT_LINE, &koreanFont_OUT_LINE_THIN, &koreanFont_GLOW},
        {&japaneseFont, &japaneseFont_OUT_LINE, &japaneseFont_OUT_LINE_THIN, &japaneseFont_GLOW},
        {&chineseFont, &chineseFont_OUT_LINE, &chineseFont_OUT_LINE_THIN, &chineseFont_GLOW},
    };
    // Row s of sets must belong to scripts[s], so the two lists keep the same order. The columns
    // are plain, outline 4, thin outline 2 and glow 8.
    for (int s = 0; s < 5; ++s) {
        *sets[s][0] = Font(scripts[s]);
        *sets[s][1] = Font(scripts[s], 4);
        *sets[s][2] = Font(scripts[s], 2);
        *sets[s][3] = Font(scripts[s], 0, 8);
    }
}

// Only the fonts are described; the language, observers and load state are not. The name strings
// stand apart from the members, so renaming a member does not change its described name.
void Localization::Describe(engine::Fields<Localization>& f) {
    f.Add("latinFont", &Localization::latinFont);
    f.Add("latinFont_OUT_LINE", &Localization::latinFont_OUT_LINE);
    f.Add("latinFont_OUT_LINE_THIN", &Localization::latinFont_OUT_LINE_THIN);
    f.Add("latinFont_GLOW", &Localization::latinFont_GLOW);
    f.Add("viFont", &Localization::viFont);
    f.Add("viFont_OUT_LINE", &Localization::viFont_OUT_LINE);
    f.Add("viFont_OUT_LINE_THIN", &Localization::viFont_OUT_LINE_THIN);
    f.Add("viFont_GLOW", &Localization::viFont_GLOW);
    f.Add("koreanFont", &Localization::koreanFont);
    f.Add("koreanFont_OUT_LINE", &Localization::koreanFont_OUT_LINE);
    f.Add("koreanFont_OUT_LINE_THIN", &Localization::koreanFont_OUT_LINE_THIN);
    f.Add("koreanFont_GLOW", &Localization::koreanFont_GLOW);
    f.Add("japaneseFont", &Localization::japaneseFont);
    f.Add("japaneseFont_OUT_LINE", &Localization::japaneseFont_OUT_LINE);
    f.Add("japaneseFont_OUT_LINE_THIN", &Localization::japaneseFont_OUT_LINE_THIN);
    f.Add("japaneseFont_GLOW", &Localization::japaneseFont_GLOW);
    f.Add("chineseFont", &Localization::chineseFont);
    f.Add("chineseFont_OUT_LINE", &Localization::chineseFont_OUT_LINE);
    f.Add("chineseFont_OUT_LINE_THIN", &Localization::chineseFont_OUT_LINE_THIN);
    f.Add("chineseFont_GLOW", &Localization::chineseFont_GLOW);
}

// ---- the player's language

void Localization::SetLanguageSetting(LanguageSetting setting) { g_setting = std::move(setting); }
// Reading and saving fall back to g_savedLanguage separately, so a setting needs both get and set
// for a saved choice to be read back.
int Localization::SavedLanguage() { return g_setting.get ? g_setting.get() : g_savedLanguage; }
void Localization::SaveLanguage(int id) {
    if (g_setting.set)
        g_setting.set(id);
    else
        g_savedLanguage = id;
}
// An empty function brings back the platform's own detection.
void Localization::SetSystemLanguageSource(std::function<platform::SystemLanguage()> source) {
    g_systemLanguage = std::move(source);
}

// Later calls do nothing. The Reset matters because the map may still hold an earlier instance's
// texts, and every key loaded again would then be logged as a duplicate.
void Localization::Init() {
    if (isInited) return;
    isInited = true;
    Reset();
    // Chosen here but not saved: the next save carries it.
    if (SavedLanguage() == 0) SaveLanguage(GetSystemLanguage());
    languageID = SavedLanguage();
    LoadLocalizeFiles();
}

int Localization::LanguageFor(const platform::SystemLanguage& language) {
    // Both Chinese scripts and Vietnamese start in English, as the settings list does not
    // distinguish them.
    const std::string& code = language.language;
    // Only a bare zh gives Chinese; zh with any region, such as TW, gives English. For the other
    // codes the region plays no part, so pt means Portuguese with or without BR.
    if (code == "zh") return language.region.empty() ? LanguageId::Chinese : LanguageId::English;
    if (code == "en") return LanguageId::English;
    if (code == "fr") return LanguageId::French;
    if (code == "de") return LanguageId::German;
    if (code == "ja") return LanguageId::Japanese;
    if (code == "ko") return LanguageId::Korean;
    if (code == "no" || code == "nb" || code == "nn") return LanguageId::Norwegian;
    if (code == "pt") return LanguageId::Portuguese;
    if (code == "es") return LanguageId::Spanish;
    if (code == "nl") return LanguageId::Dutch;
    // Every other code ends here, including vi and an empty one, so the result is never 0.
    return LanguageId::English;
}

int Localization::GetSystemLanguage() {
    try {
        const platform::SystemLanguage language =
            g_systemLanguage ? g_systemLanguage() : platform::SystemLanguage::Detect();
        const std::string name =
            language.region.empty() ? language.language : language.language + "_" + language.region;
        engine::Log::Info("System language: {}", name);
        return LanguageFor(language);
    } catch (const std::exception& e) {
        // The reason is kept for SystemLanguageAPIException, and English is returned so that Init
        // still has a language to load.
        systemLanguageAPIException = e.what();
        engine::Log::Warning("Get system language exception");
        return LanguageId::English;
    }
}

// ---- loading

void Localization::Reset() {
    // The two are cleared together because keyOrder must list exactly the map's keys. FindHintText
    // looks each one up with operator[], which would add an empty text for a key the map lacks.
    stringMap.clear();
    keyOrder.clear();
}

// LoadCsv reads the saved language again, so SaveLanguage followed by Reload is enough to switch
// languages.
void Localization::Reload() {
    Reset();
    LoadLocalizeFiles();
}

void Localization::LoadLocalizeFiles() {
    for (const char* table : kTables) LoadCsv(table);
    FindHintText();
    // Set before the observers are told, so one that registers during the loop, and is not in the
    // list being walked, is still told by AddTextObject.
    isLoadDone = true;
    // Observers may unregister (or register others) while being told.
    for (LocalizationObserver* o : LiveObservers()) o->OnLocalizationLoadDone();
    CheckFont();
}

void Localization::LoadCsv(const std::string& name) {
    languageID = SavedLanguage();
    const std::string path = std::string(kFolder) + name + ".csv";
    const engine::Resources* resources =
        engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<engine::Resources>() : nullptr;
    std::optional<std::string> text = resources ? resources->ReadText(path) : std::nullopt;
    if (!text) {
        // The screens then show keys, which the content check keeps from shipping.
        engine::Log::Error("Localisation table {} is missing", path);
        return;
    }
    std::string_view rest = *text;
    bool header = true;
    // Rows are cut at line feeds before quotes are looked at, so a quoted text cannot span lines;
    // it writes backslash-n instead. The first row is skipped as the header, and a last row
    // without a line feed is still read.
    while (true) {
        const std::size_t lf = rest.find('\n');
        std::string_view raw = rest.substr(0, lf);
        if (header) {
            header = false;
        } else if (!raw.empty()) {
            // Trimming also removes the carriage return of Windows line ends, which would
            // otherwise stick to the last column.
            std::string_view line = Trim(raw);
            if (!line.starts_with("//")) {
                std::vector<std::string> fields = SplitLine(line);
                // A row of blanks trims to nothing and splits into no fields, so it is dropped
                // here and fields[0] below always exists.
                if (!fields.empty()) {
                    std::string value = TextForLanguage(fields, languageID);
                    // A new key gets a copy of value, which leaves value intact for the move in
                    // the duplicate branch. A repeated key keeps its first place in keyOrder.
                    auto [it, added] = stringMap.try_emplace(fields[0], value);
                    if (added)
                        keyOrder.push_back(fields[0]);
                    else {
                        // The later table wins, so the extra table can correct the main one.
                        engine::Log::Warning("Localisation key {} appears twice ({})", fields[0], path);
                        it->second = std::move(value);
                    }
                }
            }
        }
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
    engine::Log::Info("Load language done");
}

std::string Localization::TextForLanguage(const std::vector<std::string>& fields, int languageId) {
    // A row too short for the language shows its key: with two fields and language 4, fields[0] is
    // used. The fields must not be empty.
    const std::string& field =
        languageId >= 0 && static_cast<std::size_t>(languageId) < fields.size() ? fields[languageId] : fields[0];
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Only the pair backslash and n is replaced; any other backslash, or one at the end, stays
        // in the text.
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::vector<std::string> Localization::SplitLine(std::string_view line) {
    // Not a general CSV reader: the tables are written for exactly these rules (see the content
    // check), e.g. an empty field joins the comma to the next one and a quote only opens a quoted
    // section after the line's first character.
    std::vector<std::string> fields;
    const std::size_t n = line.size();
    // start is where the current field begins and len how far it has been scanned. The row
    // k,"a,b",c gives k, then a,b from inside the quotes, then c.
    std::size_t start = 0;
    while (start <= n) {
        std::size_t len = 0;
        bool nextField = false;
        while (!nextField) {
            const std::size_t i = start + len;
            if (i == n || line[i] == ',') {
                // A comma met at len 0 does not end a field but becomes its first character. So
                // a,,b gives the two fields a and ,b, and the columns after an empty one move down
                // by one.
                if (len > 0) {
                    fields.emplace_back(line.substr(start, len));
                    // After the last field start becomes n + 1, which ends the outer loop.
                    start = i + 1;
                    nextField = true;
                    continue;
                }
            } else if (i >= 1 && line[i] == '"' && line[i - 1] != '\\') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    // Keep what follows the quote, so the text is at least visible.
                    engine::Log::Error("No end quote character");
                    fields.emplace_back(line.substr(i + 1));
                    return fields;
                }
                // The field is only what stands between the quotes. Anything between the comma and
                // the opening quote, such as a blank, is dropped, and so is anything from the
                // closing quote to the next comma.
                fields.emplace_back(line.substr(i + 1, close - i - 1));
                const std::size_t comma = line.find(',', close + 1);
                if (comma == std::string_view::npos) return fields;
                start = comma + 1;
                nextField = true;
                continue;
            }
            ++len;
            // Ends a row that has no text left, such as one finishing with a comma, without adding
            // a field.
            if (start + len > n) return fields;
        }
    }
    return fields;
}

// ---- lookups

std::string Localization::GetString(const std::string& id) {
    // A missing key is returned as its own text, so the screen shows which one is absent. Being
    // static, this works without an instance once the map is filled.
    auto it = stringMap.find(id);
    if (it != stringMap.end()) return it->second;
    engine::Log::Warning("Language ID not found: {}", id);
    return id;
}

bool Localization::ContainID(const std::string& id) { return stringMap.count(id) != 0; }

std::string Localization::GetStringWithColor(const std::string& id, const std::string& colorCode) {
    // colorCode comes without the hash sign, which is added here.
    return "<color=#" + colorCode + ">" + GetString(id) + "</color>";
}

std::string Localization::StrikeThrough(const std::string& s) {
    // Per character, not per byte, so a letter with its marks stays whole.
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The first byte of a UTF-8 character gives its length: 0xC3 0xA9 is taken as two bytes,
        // and the stroke goes after both.
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // Text that ends in the middle of a character is copied only as far as it goes.
        len = std::min(len, s.size() - i);
        out.append(s, i, len);
        out += "\xCC\xB6";  // U+0336, the combining long stroke overlay
        i += len;
    }
    return out;
}

// ---- tips

void Localization::FindHintText() {
    // Cleared first, so a reload does not double the tips. Keys are matched by substring, so
    // HINT_TEXT_12 counts as tip 1, while HINT_TEXT_5 is left out.
    hintTexts.clear();
    for (const std::string& key : keyOrder) {
        // Once per tip number the key names, so a key naming two numbers counts twice.
        for (int i = 1; i <= 4; ++i)
            if (key.find("HINT_TEXT_" + std::to_string(i)) != std::string::npos) hintTexts.push_back(stringMap[key]);
    }
}

std::string Localization::PickHintText() const {
    // With no tips the answer is empty and no engine is needed; otherwise an engine must be
    // current, as its random source picks the tip.
    if (hintTexts.empty()) return "";
    const int count = static_cast<int>(hintTexts.size());
    return hintTexts[engine::Engine::Current().GetRandom().Range(0, count)];
}

// ---- observers and fonts

void Localization::AddTextObject(LocalizationObserver& o) {
    // Observers are held as component references, so one that is not an engine component is
    // ignored without a message.
    auto* component = dynamic_cast<engine::Component*>(&o);
    if (!component) return;
    engine::Ref<engine::Component> ref(component);
    // Adding an observer twice keeps one entry, so each event reaches it once.
    if (std::find(listText.begin(), listText.end(), ref) != listText.end()) return;
    listText.push_back(ref);
    // An observer that comes after the load has missed its events, so it gets both now, text
    // before font as in LoadLocalizeFiles.
    if (isLoadDone) {
        o.OnLocalizationLoadDone();
        o.OnFontChange();
    }
}

void Localization::RemoveTextObject(LocalizationObserver& o) {
    auto* component = dynamic_cast<engine::Component*>(&o);
    if (!component) return;
    engine::Ref<engine::Component> ref(component);
    std::erase(listText, ref);
}

std::vector<LocalizationObserver*> Localization::LiveObservers() const {
    std::vector<LocalizationObserver*> live;
    for (const auto& ref : listText)
        if (auto* o = dynamic_cast<LocalizationObserver*>(ref.Get())) live.push_back(o);
    return live;
}

void Localization::CheckFont() {
    // The list is built anew, so an observer that unregistered during the text events gets no font
    // event.
    for (LocalizationObserver* o : LiveObservers()) o->OnFontChange();
}

std::optional<LabelStyle> Localization::GetFont(FONT_VARIANT fontVariant, int langID) const {
    if (langID == 0) langID = languageID;
    // The range check comes after 0 has been replaced, so it also covers the current language.
    if (langID < 1 || langID > LanguageId::Count || fontVariant == FONT_VARIANT::BOLD) return std::nullopt;
    const LocalizationFont* set[4];
    bool ownScript = true;
    switch (langID) {
        case LanguageId::Vietnamese:
            set[0] = &viFont, set[1] = &viFont_OUT_LINE, set[2] = &viFont_OUT_LINE_THIN, set[3] = &viFont_GLOW;
            break;
        case LanguageId::Korean:
            set[0] = &koreanFont, set[1] = &koreanFont_OUT_LINE, set[2] = &koreanFont_OUT_LINE_THIN,
            set[3] = &koreanFont_GLOW;
            break;
        case LanguageId::Japanese:
            set[0] = &japaneseFont, set[1] = &japaneseFont_OUT_LINE, set[2] = &japaneseFont_OUT_LINE_THIN,
            set[3] = &japaneseFont_GLOW;
            break;
        case LanguageId::Chinese:
            set[0] = &chineseFont, set[1] = &chineseFont_OUT_LINE, set[2] = &chineseFont_OUT_LINE_THIN,
            set[3] = &chineseFont_GLOW;
            break;
        // English, French and the other languages without a case of their own share the Latin set.
        default:
            ownScript = false;
            set[0] = &latinFont, set[1] = &latinFont_OUT_LINE, set[2] = &latinFont_OUT_LINE_THIN,
            set[3] = &latinFont_GLOW;
    }
    // NORMAL matches none of the tests below and keeps the plain font.
    const LocalizationFont* pick = set[0];
    if (fontVariant == FONT_VARIANT::OUT_LINE) pick = set[1];
    if (fontVariant == FONT_VARIANT::OUT_LINE_THIN) pick = set[2];
    if (fontVariant == FONT_VARIANT::GLOW) pick = set[3];
    // The scripts with sets of their own fall back to their plain font; the Latin set does not.
    if (!pick->set && ownScript) pick = set[0];
    if (!pick->set) return std::nullopt;
    return pick->style;
}

void RegisterLocalizationComponents() {
    engine::ComponentTypes::Register<Localization>("Localization");
    engine::ComponentTypes::Register<LocalizationText>("LocalizationText");
}
