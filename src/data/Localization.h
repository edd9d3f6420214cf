#pragma once
// Every visible text of the game comes from two comma-separated tables under content/localization/,
// one column per language. Localization loads the player's column into one key-to-text map that
// lives at class level (so it outlasts a scene reload), answers lookups by key, keeps the texts on
// screen in step when the language or its fonts change, hands out the font set of the language's
// script and picks the first language from the system's.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/LocalizationObserver.h"
#include "engine/ui/Label.h"
#include "foundation/MonoSingleton.h"

namespace platform {
struct SystemLanguage;
}

enum class FONT_VARIANT { NORMAL = 0, BOLD = 1, OUT_LINE = 2, OUT_LINE_THIN = 3, GLOW = 4 };
BOOST_DESCRIBE_ENUM(FONT_VARIANT, NORMAL, BOLD, OUT_LINE, OUT_LINE_THIN, GLOW)

// Language ids are the column numbers of the tables; column 0 holds the key.
namespace LanguageId {
constexpr int English = 1;
constexpr int Vietnamese = 2;
constexpr int Spanish = 3;
constexpr int Portuguese = 4;
constexpr int French = 5;
constexpr int German = 6;
constexpr int Korean = 7;
constexpr int Japanese = 8;
constexpr int Chinese = 9;
constexpr int Norwegian = 10;
constexpr int Dutch = 11;
constexpr int Count = 11;
// What the settings offer; Vietnamese is kept only for saves that already hold it.
inline constexpr int kOffered[] = {English, Spanish,  Portuguese, French,    German,
                                   Korean,  Japanese, Chinese,    Norwegian, Dutch};
// The English name of each id, for the settings list and the logs; "" outside 1..11.
std::string_view Name(int id);
}  // namespace LanguageId

// An optional font on the scene object: a variant left unset falls back (or yields none).
struct LocalizationFont {
    bool set = false;
    engine::LabelStyle style;
};
BOOST_DESCRIBE_STRUCT(LocalizationFont, (), (set, style))

class Localization : public MonoSingleton<Localization> {
public:
    // The table names, loaded in this order into the one map.
    static constexpr const char* kTables[] = {"RkLocalization", "RkLocalizationExtra"};
    static constexpr const char* kFolder = "localization/";

    Localization();

    void Init();
    // Empties the text tables; they are shared by the class and outlive any one instance.
    static void Reset();
    void LoadLocalizeFiles();
    void Reload();

    static std::string GetString(const std::string& id);
    static bool ContainID(const std::string& id);
    static std::string GetStringWithColor(const std::string& id, const std::string& colorCode);

    void AddTextObject(LocalizationObserver& o);
    void RemoveTextObject(LocalizationObserver& o);

    // The font of a variant for a language; langID 0 means the current one. None for BOLD and for
    // ids outside 1..11.
    std::optional<engine::LabelStyle> GetFont(FONT_VARIANT fontVariant, int langID) const;
    std::string PickHintText() const;
    static std::string StrikeThrough(const std::string& s);
    int GetSystemLanguage();
    // The same choice for a known system language, without reading it.
    static int LanguageFor(const platform::SystemLanguage& language);
    void CheckFont();
    void FindHintText();
    static std::vector<std::string> SplitLine(std::string_view line);

    // Where the player's chosen language is kept (the save's settings). The data layer plugs its
    // setting in here; until it does, the choice is kept at class level.
    struct LanguageSetting {
        std::function<int()> get;
        std::function<void(int)> set;
    };
    static void SetLanguageSetting(LanguageSetting setting);
    static int SavedLanguage();
    static void SaveLanguage(int id);
    // How the system language is read; tests replace it. It may throw.
    static void SetSystemLanguageSource(std::function<platform::SystemLanguage()> source);

    int LanguageID() const { return languageID; }
    bool IsLoadDone() const { return isLoadDone; }
    bool IsInited() const { return isInited; }
    const std::string& SystemLanguageAPIException() const { return systemLanguageAPIException; }
    const std::vector<std::string>& HintTexts() const { return hintTexts; }
    // The keys in the order they were loaded.
    static const std::vector<std::string>& Keys() { return keyOrder; }

    // The text a line's fields give for a language, as loading stores it: the language's field, or
    // the key when the line has none; backslash-n becomes a line break.
    static std::string TextForLanguage(const std::vector<std::string>& fields, int languageId);

    static void Describe(engine::Fields<Localization>& f);

    // Indexed by script then variant, so the twenty fonts read as one table.
    LocalizationFont latinFont, latinFont_OUT_LINE, latinFont_OUT_LINE_THIN, latinFont_GLOW;
    LocalizationFont viFont, viFont_OUT_LINE, viFont_OUT_LINE_THIN, viFont_GLOW;
    LocalizationFont koreanFont, koreanFont_OUT_LINE, koreanFont_OUT_LINE_THIN, koreanFont_GLOW;
    LocalizationFont japaneseFont, japaneseFont_OUT_LINE, japaneseFont_OUT_LINE_THIN, japaneseFont_GLOW;
    LocalizationFont chineseFont, chineseFont_OUT_LINE, chineseFont_OUT_LINE_THIN, chineseFont_GLOW;

private:
    void LoadCsv(const std::string& name);
    std::vector<LocalizationObserver*> LiveObservers() const;

    bool isInited = false;
    static inline std::unordered_map<std::string, std::string> stringMap;
    static inline std::vector<std::string> keyOrder;  // tips are collected in loading order
    int languageID = 1;
    bool isLoadDone = false;
    std::string systemLanguageAPIException;
    std::vector<engine::Ref<engine::Component>> listText;
    std::vector<std::string> hintTexts;
};

// Registers Localization and LocalizationText for templates.
void RegisterLocalizationComponents();
