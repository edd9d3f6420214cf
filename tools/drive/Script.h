#pragma once
// The drive tool's script: one command a line, '#' starts a comment, words split at spaces, and
// "double quotes" hold a word with spaces. A target is an object's name (or a path below a named
// object, "HomeScreen/BattleButton") or a position "@540,960" in canvas units.
//
//   wait SECONDS                    let virtual time pass, frame by frame
//   wait-for TARGET [SECONDS]       until the object is visible (default 10 s)
//   wait-text "TEXT" [SECONDS]      until a visible label shows the text
//   tap TARGET                      press and release; fails when covered or disabled
//   hold TARGET SECONDS             press, wait, release
//   drag TARGET TARGET [SECONDS]    press on the first, move to the second, release
//   type "TEXT"                     text as the keyboard would send it
//   key NAME                        enter, backspace, delete, left, right, home, end, tab
//   back                            the back key
//   focus lost|gained               the window loses or regains focus
//   clock SECONDS                   moves the wall clock (negative: back), not the frame clock
//   restart [killed] [wiped]        closes the game and starts it again on the same folders;
//                                   killed: without the focus and pause notices, as when the
//                                   system ends the game; wiped: the app data folder (save and
//                                   configuration cache) is emptied before the start
//   backend down|up                 the built-in game service stops or starts answering (the
//                                   backend switches do not apply to a run with --backend URL)
//   backend fail REQUEST [ERROR]    requests of that kind ("GetServerTime", "GetUserData", ...)
//                                   fail with the named error (default ServiceUnavailable)
//   backend serve-config VERSION GAMEVERSIONS
//                                   the title data offers the shipped configuration as version
//                                   VERSION for the comma-separated game versions
//   backend player NAME KILLS       another player of the same service: an account of its own
//                                   showing NAME, with KILLS zombie kills on the board
//   backend delay SECONDS           each request waits that long in real time before it runs
//   backend clear                   ends every failure, delay and served configuration
//                                   (the backend's switches hold across restarts, as the service's
//                                   own state would)
//   ads fail|ok                     advert loads fail, or succeed again (ok also ends fail-show)
//   ads fail-show                   an advert that reported ready fails to show
//   ads watch                       the full-screen advert on screen is watched to its end and
//                                   closed; a rewarded one pays
//   ads skip                        it is closed at once, before its end: no reward
//   ads consent                     the consent form is asked for; otherwise scripts run as if
//                                   it had been answered (the switches hold across restarts)
//   pref set KEY VALUE | pref delete KEY
//                                   a stored preference, as the game reads it when it next looks
//   save-set POINTER JSON           a game action: the live save takes the value at the JSON pointer
//                                   ("/progressData/bestLevel") and is saved locally, freshly stamped
//   expect-save POINTER JSON        the save file holds the value
//   expect-save-above POINTER NUMBER
//                                   the save file holds a number above NUMBER (an amount that
//                                   follows the game's balance, such as a battle's reward)
//   cloud-set POINTER JSON          the cloud copy of this device's account takes the value and a
//                                   fresh stamp, as an upload from another device would
//   expect-cloud POINTER JSON       the cloud copy holds the value
//   expect-log "TEXT"               a line of the log since the game last started holds the text
//   notice ID "TITLE" SECONDS [repeat]
//                                   a game action: a local notification is scheduled as a claim
//                                   schedules one, through the permission flow
//   expect TARGET                   the object is visible now
//   expect-not TARGET               it is not
//   expect-text "TEXT"              a visible label shows the text now
//   expect-error "TEXT"             an error containing TEXT is allowed in the log from now on
//   tree                            prints the visible tree
//   shot FILE.png                   writes a picture of the screen
//   print "TEXT"                    writes a line to the output
#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

struct ParseResult {
    std::vector<Command> commands;
    std::vector<std::string> errors;  // "LINE: message"
};

ParseResult ParseScript(const std::string& text);

// "@540,960" → the position; nothing for a name.
struct Position {
    float x = 0, y = 0;
};
std::optional<Position> ParsePosition(const std::string& target);

}  // namespace drive
