#pragma once
#include <string>

#include "platform/Environment.h"

namespace platform {

// The language the player's system is set to, as the game picks its text by it.
struct SystemLanguage {
    std::string language;  // lower case, two or three letters: "en", "vi", "zh"
    std::string region;    // upper case when the locale names one: "BR", "TW"; else empty

    // From LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, then LANG; "C" and "POSIX" are
    // skipped. English when none names a language.
    static SystemLanguage Detect(const Environment& env = SystemEnvironment);
    // One locale name such as "pt_BR.UTF-8@euro"; empty language when it names none.
    static SystemLanguage Parse(const std::string& locale);
};

}  // namespace platform
