/*
 * Checks how translated text travels from table files to the screen: splitting one line, choosing
 * a language, loading the tables, and pushing text and fonts to labels and other observers. The
 * fixture builds an engine on a virtual clock with a fresh Localization component, and tests call
 * Init themselves once the saved language or the pretend system locale is in place. The saved
 * language and the system language source are static, so they outlast a component and are reset
 * around each fixture test. Changing language later takes a save, a reset and a reload, in that
 * order. The last tests run the table checker over good, faulty and shipped data.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/Localization.h"
#include "data/LocalizationCheck.h"
#include "data/LocalizationText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/SystemLanguage.h"

using namespace engine;

namespace {

// The macro has to expand to a string literal, because it is joined to the path by literal
// concatenation.
const std::string kData = TILVARO_TEST_DATA "/localization/";

using Fields = std::vector<std::string>;

TEST(LocalizationSplit, FollowsTheTablesOwnRules) {
    struct Case {
        const char* line;
        Fields fields;
    };
    const Case cases[] = {
        {"K,a,b", {"K", "a", "b"}},
        // An empty field lends its comma to the next one; a trailing comma adds nothing.
        {"K,a,,b", {"K", "a", ",b"}},
        {"K,a,", {"K", "a"}},
        {"K,\"x, y\",z", {"K", "x, y", "z"}},
        // Text between a closing quote and the next comma is dropped; a quote in a field keeps only
        // the quoted part.
        {"K,\"q\"junk,z", {"K", "q", "z"}},
        {"K,ab\"c\"d,e", {"K", "c", "e"}},
        {"K,\"last\"", {"K", "last"}},
        // A quote after a backslash, or as the line's first character, is plain text.
        {"K,say \\\"hi,z", {"K", "say \\\"hi", "z"}},
        {"\"K,a", {"\"K", "a"}},
        {" K , a ", {" K ", " a "}},
        {"", {}},
    };
    // The line is streamed into the message because a failing row in a loop would otherwise not
    // say which one it was.
    for (const Case& c : cases) EXPECT_EQ(Localization::SplitLine(c.line), c.fields) << c.line;
    // A quote left open keeps what follows it rather than losing the text.
    EXPECT_EQ(Localization::SplitLine("K,\"open, more"), (Fields{"K", "open, more"}));
}

// The clock is declared before the engine because the engine is constructed from it and is
// destroyed first. The component belongs to its scene object, so localization is a borrowed
// pointer.
struct LocalizationFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    Localization* localization = nullptr;
    std::string systemLocale = "en_US";
    bool systemFails = false;

    // Called from SetUp rather than a constructor, so a derived fixture's override is already in
    // effect and can point the same set-up at other tables.
    virtual std::string Folder() const { return kData + "good"; }
    void SetUp() override {
        engine.AddService<Resources>(Folder(), Folder());
        Localization::SetLanguageSetting({});
        // 0 means that no language has been saved, which is what makes Init ask the system.
        // Without this a language saved by an earlier test would win.
        Localization::SaveLanguage(0);
        // The source reads systemLocale and systemFails when it is called, so a test can change
        // either after SetUp and see the effect on the next query.
        Localization::SetSystemLanguageSource([this] {
            if (systemFails) throw std::runtime_error("no locale service");
            return platform::SystemLanguage::Parse(systemLocale);
        });
        localization = &SceneObject::Create("Localization").AddComponent<Localization>();
    }
    void TearDown() override {
        // The source captured this fixture and is held statically, so it must be dropped before
        // the fixture goes away or a later query would use a dead object.
        Localization::SetSystemLanguageSource({});
        Localization::SaveLanguage(0);
    }
    void Step() {
        // Time moves before the frame runs, so the frame sees one sixtieth of a second pass.
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    // Init does its work once per instance, so a change of language goes through Reset and a new
    // load instead. The id is saved first because the reload takes the language from there.
    void SwitchLanguage(int id) {
        Localization::SaveLanguage(id);
        localization->Reset();
        localization->LoadLocalizeFiles();
    }
};

TEST_F(LocalizationFixture, FirstStartFollowsTheSystemLanguage) {
    struct Case {
        const char* locale;
        int id;
    };
    // Chinese with a script region, and Vietnamese, are not offered from the system.
    const Case cases[] = {{"nl_NL.UTF-8", LanguageId::Dutch}, {"zh_CN", LanguageId::English},
                          {"zh_TW", LanguageId::English},     {"vi_VN", LanguageId::English},
                          {"pt_BR", LanguageId::Portuguese},  {"nb_NO", LanguageId::Norwegian},
                          {"ko_KR", LanguageId::Korean},      {"xx", LanguageId::English}};
    // One component answers for all the locales in turn, which also shows that the system is asked
    // again on each call and the first answer is not kept.
    for (const Case& c : cases) {
        systemLocale = c.locale;
        EXPECT_EQ(localization->GetSystemLanguage(), c.id) << c.locale;
    }

    systemLocale = "es_ES";
    // With nothing saved, Init adopts the system's language and saves it as well, so the next
    // start would no longer depend on the system.
    localization->Init();
    EXPECT_EQ(localization->LanguageID(), LanguageId::Spanish);
    EXPECT_EQ(Localization::SavedLanguage(), LanguageId::Spanish);
    EXPECT_EQ(Localization::GetString("HELLO"), "Hola");
    // Only once per instance.
    systemLocale = "fr_FR";
    // Clearing the saved value makes a second run visible: had Init worked again, it would have
    // found 0 and stored French.
    Localization::SaveLanguage(0);
    localization->Init();
    EXPECT_EQ(Localization::SavedLanguage(), 0);
}

TEST_F(LocalizationFixture, ASavedLanguageWinsAndAFailingSystemGivesEnglish) {
    Localization::SaveLanguage(LanguageId::German);
    systemFails = true;
    localization->Init();
    EXPECT_EQ(localization->LanguageID(), LanguageId::German);
    // Still empty although the source is set to throw: with German saved, Init had no need to ask
    // the system. The direct query on the next line is what triggers the failure.
    EXPECT_EQ(localization->SystemLanguageAPIException(), "");
    EXPECT_EQ(localization->GetSystemLanguage(), LanguageId::English);
    // The exception is caught inside the query, which keeps its text for later reading and answers
    // with English.
    EXPECT_EQ(localization->SystemLanguageAPIException(), "no locale service");
}

TEST_F(LocalizationFixture, LoadsBothTablesSkippingHeadersCommentsAndBlankLines) {
    Localization::SaveLanguage(LanguageId::Vietnamese);
    localization->Init();
    // Keys come back in loading order, not sorted. The header row's first field is not among them,
    // as the next check confirms.
    EXPECT_EQ(Localization::Keys(),
              (std::vector<std::string>{"HELLO", "GOLD_FMT", "TWO_LINES", "HINT_TEXT_1", "LOADING_HINT_TEXT_2",
                                        "HINT_TEXT_3_HINT_TEXT_3_HINT_TEXT_4"}));
    EXPECT_FALSE(Localization::ContainID("Key"));
    EXPECT_EQ(Localization::GetString("HELLO"), "Xin chào");
    EXPECT_EQ(Localization::GetString("TWO_LINES"), "Trên\nDưới");
    // An unknown key is returned as its own text, so a missing translation shows up on screen
    // instead of leaving a blank.
    EXPECT_EQ(Localization::GetString("NOPE"), "NOPE");
    SwitchLanguage(LanguageId::English);
    EXPECT_EQ(Localization::GetString("GOLD_FMT"), "Gold: {0}, well done");
    EXPECT_EQ(Localization::GetStringWithColor("HELLO", "ff0000"), "<color=#ff0000>Hello</color>");
    // Tips from both tables, in loading order, once per tip number a key names.
    EXPECT_EQ(localization->HintTexts(), (std::vector<std::string>{"Tip one", "Tip two", "Tip three", "Tip three"}));
    const std::string tip = localization->PickHintText();
    // Which entry is picked is not fixed, so each of the three distinct texts is accepted.
    EXPECT_TRUE(tip == "Tip one" || tip == "Tip two" || tip == "Tip three");
}

// A table with only two languages, written with CR LF, and no extra table at all.
struct ShortTableFixture : LocalizationFixture {
    std::string Folder() const override { return kData + "short"; }
};

TEST_F(ShortTableFixture, ALineWithoutTheLanguagesColumnShowsItsKey) {
    Localization::SaveLanguage(LanguageId::Spanish);
    localization->Init();
    // The line has no Spanish column, so the lookup falls back to the key, just as it does for a
    // key that does not exist.
    EXPECT_EQ(Localization::GetString("K"), "K");
    SwitchLanguage(LanguageId::Vietnamese);
    EXPECT_EQ(Localization::GetString("K"), "Viet");  // the carriage return went with the trim
    EXPECT_TRUE(localization->HintTexts().empty());
    // With no tips there is nothing to choose from, and the pick gives an empty string rather than
    // reading from an empty list.
    EXPECT_EQ(localization->PickHintText(), "");
}

TEST_F(LocalizationFixture, BoundLabelsFollowTheLanguageAndItsFonts) {
    Localization::SaveLanguage(LanguageId::English);
    localization->Init();
    // Made after the tables loaded: filled on its first frame.
    SceneObject& object = SceneObject::Create("Title");
    Label& label = object.AddComponent<Label>();
    // This font belongs to another script than the current language, so the Latin style checked
    // below can only have come from the binding.
    label.SetFont("NotoSansKR");
    auto& text = object.AddComponent<LocalizationText>();
    text.textId = "HELLO";
    text.fontVariant = FONT_VARIANT::OUT_LINE;
    Step();
    EXPECT_EQ(label.Text(), "Hello");
    EXPECT_EQ(label.Style().language, TextLanguage::Latin);
    EXPECT_EQ(label.Style().outlineWidth, 4);

    // Only the font is managed without a key; BOLD gives no font, so the label keeps its own.
    SceneObject& plain = SceneObject::Create("Plain");
    Label& plainLabel = plain.AddComponent<Label>();
    plainLabel.SetText("as set");
    plainLabel.SetFont("NotoSansJP");
    plain.AddComponent<LocalizationText>().fontVariant = FONT_VARIANT::BOLD;
    Step();

    SwitchLanguage(LanguageId::Korean);
    // There is no Step between the switch and this check: reloading tells registered labels
    // directly, without waiting for a frame.
    EXPECT_EQ(label.Text(), "안녕");
    EXPECT_EQ(label.Style().language, TextLanguage::Korean);
    // This binding has no textId, so a change of language must leave the text that was set by
    // hand.
    EXPECT_EQ(plainLabel.Text(), "as set");
    EXPECT_EQ(plainLabel.Font(), "NotoSansJP");

    // A destroyed label drops out of the list and is not told again.
    object.Destroy();
    // The frame lets the destruction finish before the next switch. From here on label and text
    // refer to destroyed components, so only plainLabel is looked at.
    Step();
    SwitchLanguage(LanguageId::French);
    EXPECT_EQ(plainLabel.Text(), "as set");
}

// Counts the calls, and unregisters itself while being told, which the list must survive.
struct CountingObserver : Component, LocalizationObserver {
    std::vector<std::string> calls;
    bool leaveOnLoad = false;
    void OnLocalizationLoadDone() override {
        calls.push_back("load");
        if (leaveOnLoad) Localization::Instance()->RemoveTextObject(*this);
    }
    void OnFontChange() override { calls.push_back("font"); }
};

TEST_F(LocalizationFixture, ObserversRegisterOnceAndAreToldInOrder) {
    auto& a = SceneObject::Create("A").AddComponent<CountingObserver>();
    auto& b = SceneObject::Create("B").AddComponent<CountingObserver>();
    localization->AddTextObject(a);
    // Added twice on purpose. The single "load" recorded below shows that the second registration
    // was ignored.
    localization->AddTextObject(a);
    localization->AddTextObject(b);
    EXPECT_TRUE(a.calls.empty());  // nothing loaded yet
    a.leaveOnLoad = true;
    localization->Init();
    // The observer left the list during its load notice, so the font notice that follows no longer
    // reaches it.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"load"}));
    // This one stands right after the observer that left. A plain walk by index would skip it,
    // since removing the first entry moves it into the place just visited.
    EXPECT_EQ(b.calls, (std::vector<std::string>{"load", "font"}));
    // Registering after the load tells at once.
    auto& c = SceneObject::Create("C").AddComponent<CountingObserver>();
    localization->AddTextObject(c);
    // A late observer gets the same two notices in the same order, so it needs no separate path
    // for being created after the load.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"load", "font"}));
}

TEST_F(LocalizationFixture, FontsFallBackOnlyForScriptsWithSetsOfTheirOwn) {
    // The flags are cleared on this test's own component, so the next test starts with the full
    // set of fonts again.
    localization->chineseFont_GLOW.set = false;
    localization->latinFont_GLOW.set = false;
    auto chinese = localization->GetFont(FONT_VARIANT::GLOW, LanguageId::Chinese);
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->language, TextLanguage::Chinese);
    // The style still carries the Chinese script but no glow: the fallback gives up the effect
    // rather than the glyphs.
    EXPECT_EQ(chinese->glowSize, 0);
    // Latin has no such fallback, so an unset variant yields no font and the caller must test the
    // result before using it.
    EXPECT_FALSE(localization->GetFont(FONT_VARIANT::GLOW, LanguageId::English));
    EXPECT_FALSE(localization->GetFont(FONT_VARIANT::BOLD, LanguageId::Japanese));
    // An id without a language gives an empty result rather than some default font.
    EXPECT_FALSE(localization->GetFont(FONT_VARIANT::NORMAL, 12));
    EXPECT_EQ(localization->GetFont(FONT_VARIANT::OUT_LINE_THIN, LanguageId::Dutch)->outlineWidth, 2);
    EXPECT_EQ(localization->GetFont(FONT_VARIANT::NORMAL, LanguageId::Vietnamese)->language, TextLanguage::Vietnamese);
    // 0 is the current language.
    EXPECT_EQ(localization->GetFont(FONT_VARIANT::NORMAL, 0)->language, TextLanguage::Latin);
}

TEST(LocalizationStrings, StrikeThroughMarksEachCharacter) {
    // The mark follows each character, not each byte. The second letter takes two bytes in UTF-8,
    // and a mark placed between them would break the text.
    EXPECT_EQ(Localization::StrikeThrough("aé"), "a\u0336é\u0336");
    EXPECT_EQ(Localization::StrikeThrough(""), "");
}

TEST(LocalizationCheck, PassesGoodTablesAndNamesEachFaultsFileAndLine) {
    std::vector<std::string> errors;
    EXPECT_TRUE(CheckLocalizationTables(kData + "good", errors));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    EXPECT_FALSE(CheckLocalizationTables(kData + "bad", errors));
    const std::string table = "localization/RkLocalization.csv:";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {table + "3:", "columns"},                    // SHORT
        {table + "4:", "split"},                      // GAP: an empty field
        {table + "5:", "placeholders"},               // FMT: Vietnamese lost {0}
        {table + "6:", "quote inside"},               // QUOTE
        {table + "7:", "closing quote"},              // OPEN
        {table + "8:", "already at " + table + "2"},  // HELLO again
        {table + "9:", "U+1F600"},                    // GLYPH
        {table + "10:", "no Norwegian text"},         // BLANK
        {"localization/RequiredKeys.txt:2:", "NOT_THERE"},
    };
    for (const auto& [where, what] : expected) {
        bool found = false;
        for (const std::string& e : errors) found |= e.starts_with(where) && e.find(what) != std::string::npos;
        EXPECT_TRUE(found) << where << " " << what;
    }
    // The loop proves that each expected fault was reported; equal counts prove that nothing else
    // was.
    EXPECT_EQ(errors.size(), expected.size()) << testing::PrintToString(errors);
}

TEST(LocalizationCheck, TheShippedTablesPass) {
    std::vector<std::string> errors;
    EXPECT_TRUE(CheckLocalizationTables(TILVARO_TEST_DATA "/../../content", errors));
    // Each error becomes a failure of its own, capped at 20 so that a badly broken table does not
    // flood the output.
    for (std::size_t i = 0; i < errors.size() && i < 20; ++i) ADD_FAILURE() << errors[i];
}

}  // namespace
