// The small device services: identifier, language, links, haptics, clipboard, sleep, reachability.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TempFolder.h"
#include "platform/Clipboard.h"
#include "platform/DeviceIdentifier.h"
#include "platform/Folders.h"
#include "platform/Haptics.h"
#include "platform/Links.h"
#include "platform/Reachability.h"
#include "platform/SleepSwitch.h"
#include "platform/SystemLanguage.h"

using namespace platform;

// The identifier is 32 characters long and tied to the configuration folder: the same root gives
// the same one, and another root on the same machine gives a different one.
TEST(DeviceIdentifier, MadeOnceAndKeptAcrossRuns) {
    TempFolder tmp;
    Folders folders = Folders::UnderRoot(tmp.Path());
    const std::string id = DeviceIdentifier::Get(folders);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceIdentifier::Get(folders), id);
    EXPECT_NE(DeviceIdentifier::Get(Folders::UnderRoot(tmp / "other")), id);
    // Get has already created the folder, which the stream would not do. The text is not a valid
    // identifier, so a new one is made and, as the last check shows, saved in its place.
    std::ofstream(folders.Config() / "device-id") << "not an id";
    const std::string replaced = DeviceIdentifier::Get(folders);
    EXPECT_NE(replaced, id);
    EXPECT_EQ(DeviceIdentifier::Get(folders), replaced);
}

// The cases fix the order of precedence: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. Values that
// name no language are passed over, so ":C:pt_br" skips the empty entry and C and gives pt with
// the region raised to BR. Encoding and modifier suffixes are cut off, and English without a
// region is the fallback.
TEST(SystemLanguage, PicksTheFirstVariableThatNamesALanguage) {
    using Vars = std::map<std::string, std::string>;
    struct Case {
        Vars vars;
        std::string language, region;
    } cases[] = {
        {{}, "en", ""},
        {{{"LANG", "vi_VN.UTF-8"}}, "vi", "VN"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ko_KR"}}, "ko", "KR"},
        {{{"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja", "JP"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANGUAGE", "zh_TW:zh"}}, "zh", "TW"},
        {{{"LANGUAGE", ":C:pt_br"}, {"LANG", "fr_FR"}}, "pt", "BR"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "es_ES@euro"}}, "es", "ES"},
        {{{"LC_ALL", "POSIX"}}, "en", ""},
        {{{"LANG", "1234"}}, "en", ""},
    };
    for (const auto& c : cases) {
        // Looks only in the case's own map, so the language settings of the machine have no
        // influence.
        Environment env = [&](std::string_view name) -> std::optional<std::string> {
            auto it = c.vars.find(std::string(name));
            return it == c.vars.end() ? std::nullopt : std::optional(it->second);
        };
        SystemLanguage found = SystemLanguage::Detect(env);
        EXPECT_EQ(found.language, c.language);
        EXPECT_EQ(found.region, c.region);
    }
}

TEST(Links, OnlyWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    // Records the address instead of opening it, and reports success so that Open's result depends
    // on its own checks.
    Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* good : {"https://example.org/privacy", "HTTP://example.org", "https://user@example.org:8443/?a=b"})
        EXPECT_TRUE(Links::Open(good)) << good;
    // Besides other schemes, these cover a missing host, with and without a user name, white space
    // inside the address and a leading dash.
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///path", "https://example.org/a b",
          "https://example.org\n--flag", "ftp://example.org", "example.org", "-https://example.org", "https://user@/x"})
        EXPECT_FALSE(Links::Open(bad)) << bad;
    // Drops the lambda, which refers to a local vector.
    Links::SetOpener({});
    // Three good addresses, so none of the rejected ones reached the opener.
    EXPECT_EQ(opened.size(), 3u);
}

TEST(Haptics, EveryKindPulsesUnlessSwitchedOff) {
    std::vector<HapticPulse> pulses;
    Haptics::SetSink([&](HapticPulse p) { pulses.push_back(p); });
    // Relies on the kinds being numbered from 0 without gaps and on HeavyImpact being the last.
    // Seven pulses then sit at indexes 0 to 6, with the impacts at 4, 5 and 6.
    for (int k = 0; k <= static_cast<int>(HapticKind::HeavyImpact); ++k) Haptics::Play(static_cast<HapticKind>(k));
    ASSERT_EQ(pulses.size(), 7u);
    for (const auto& p : pulses) EXPECT_GT(p.milliseconds, 0u);
    // Impacts grow in strength.
    EXPECT_LT(pulses[4].low, pulses[5].low);
    EXPECT_LT(pulses[5].low, pulses[6].low);

    Haptics::SetEnabled(false);
    // The sink is still installed here, so the count staying at seven shows that the switch
    // stopped the pulse.
    Haptics::Play(HapticKind::Failure);
    Haptics::SetEnabled(true);
    Haptics::SetSink({});
    EXPECT_EQ(pulses.size(), 7u);
}

// This test starts no video subsystem, so the text has to be held without SDL's clipboard.
TEST(Clipboard, WorksWithoutADisplay) {
    Clipboard::SetText("RECOVER-1234");
    EXPECT_EQ(Clipboard::GetText(), "RECOVER-1234");
}

TEST(Reachability, ReachableUntilATestSaysOtherwise) {
    EXPECT_EQ(Reachability::Current(), Reachability::State::ViaLocalNetwork);
    Reachability::Set(Reachability::State::NotReachable);
    EXPECT_FALSE(Reachability::IsReachable());
    // The state is shared by the process, and the first check above expects this value.
    Reachability::Set(Reachability::State::ViaLocalNetwork);
}

// With a video subsystem up, the clipboard and the sleep switch go through SDL. The offscreen
// driver needs no display.
TEST(SdlServices, ClipboardAndSleepSwitchUseTheVideoSubsystem) {
    // The hint is read when the video subsystem starts, so it has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << "no video subsystem: " << SDL_GetError();
    SleepSwitch::SetPreventSleep(true);
    // Preventing sleep corresponds to SDL's screen saver being disabled, so the two flags are
    // opposites.
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    SleepSwitch::SetPreventSleep(false);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);

    Clipboard::SetText("through SDL");
    // SDL returns an allocated copy that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "through SDL");
    SDL_free(text);
    EXPECT_EQ(Clipboard::GetText(), "through SDL");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    // A choice made without video is applied when the window starts it.
    SleepSwitch::SetPreventSleep(true);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // Must follow the start of the video subsystem, since the choice above was made while there
    // was none to receive it.
    SleepSwitch::Apply();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    // Undone while video is still up, so that the choice does not stay behind for later tests.
    SleepSwitch::SetPreventSleep(false);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
