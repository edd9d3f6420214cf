/*
 * Plays script commands against a game running in this process, on a virtual clock that moves a
 * sixtieth of a second a frame. Run passes commands to Execute and stops at the first failure,
 * exception or unexpected error in the log. Commands push input or inspect the scenes, and Step
 * lets time pass: it waits for the game services, advances the clock and runs a frame. Start must
 * succeed before any command, and Finish closes the game. The backend and advert switches are kept
 * in options_, outside the game, so that Restart can apply them to the next one.
 */
#include "Driver.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "SaveProbe.h"
#include "backend/Errors.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/EmbeddedBackend.h"
#include "platform/Folders.h"
#include "platform/HouseAdverts.h"
#include "platform/NetworkBackend.h"
#include "services/NotificationController.h"

using engine::InputEvent;
using engine::InputKind;
using engine::SceneObject;
using engine::Vec2;

namespace drive {

namespace {
constexpr double kFrame = 1.0 / 60.0;

engine::Key KeyByName(const std::string& name) {
    static const std::pair<const char*, engine::Key> keys[] = {
        {"left", engine::Key::Left},   {"right", engine::Key::Right},         {"up", engine::Key::Up},
        {"down", engine::Key::Down},   {"home", engine::Key::Home},           {"end", engine::Key::End},
        {"enter", engine::Key::Enter}, {"backspace", engine::Key::Backspace}, {"delete", engine::Key::Delete},
        {"tab", engine::Key::Tab},
    };
    for (auto [n, k] : keys)
        if (name == n) return k;
    // Execute takes None as the sign of an unknown name and fails the command.
    return engine::Key::None;
}

// Names must match exactly, case included. An empty result lets Backend refuse a misspelt request
// before it is stored.
std::optional<platform::BackendRequest> RequestByName(const std::string& name) {
    using R = platform::BackendRequest;
    static const std::pair<const char*, R> requests[] = {
        {"LoginWithCustomId", R::LoginWithCustomId},
        {"LoginWithEmail", R::LoginWithEmail},
        {"GetAccountInfo", R::GetAccountInfo},
        {"AddUsernamePassword", R::AddUsernamePassword},
        {"SendAccountRecoveryEmail", R::SendAccountRecoveryEmail},
        {"UpdateDisplayName", R::UpdateDisplayName},
        {"GetServerTime", R::GetServerTime},
        {"GetUserData", R::GetUserData},
        {"UpdateUserData", R::UpdateUserData},
        {"GetTitleData", R::GetTitleData},
        {"UpdatePlayerStatistics", R::UpdatePlayerStatistics},
        {"GetLeaderboard", R::GetLeaderboard},
        {"GetLeaderboardAroundPlayer", R::GetLeaderboardAroundPlayer},
        {"LinkSocialAccount", R::LinkSocialAccount},
        {"UnlinkSocialAccount", R::UnlinkSocialAccount},
        {"LinkCustomId", R::LinkCustomId},
        {"UnlinkCustomId", R::UnlinkCustomId},
    };
    for (auto [n, r] : requests)
        if (name == n) return r;
    return std::nullopt;
}

// The backend's error of that published name; the codes lie between 1000 and 1299.
std::optional<backend::ErrorCode> ErrorByName(const std::string& name) {
    for (int code = 1000; code < 1300; ++code) {
        const auto candidate = static_cast<backend::ErrorCode>(code);
        // "InternalError" is accepted from code 1000 alone; for that name the search either
        // matches at once or finds nothing.
        if (name == backend::ErrorName(candidate) && (code == 1000 || name != "InternalError")) return candidate;
    }
    return std::nullopt;
}

// A stable hash of text, for digests.
uint64_t Fnv(const std::string& text, uint64_t h = 1469598103934665603ull) {
    // FNV-1a, wrapping at 64 bits. Passing an earlier result as h chains texts, and their order
    // then changes the outcome.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

Driver::Driver(DriveOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
    // The listener is added before any game exists, so lines logged during construction and start
    // are caught too. It stays in place across restarts.
    logListener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        // Lines of every level are kept, since expect-log searches them all; only errors go on to
        // the checks below.
        logSinceStart_.emplace_back(text);
        if (level != engine::LogLevel::Error) return;
        for (const auto& allowed : allowedErrors_)
            if (text.find(allowed) != std::string_view::npos) return;
        unexpectedErrors_.emplace_back(text);
    });
}

Driver::~Driver() {
    // The game goes first, because whatever it logs on its way out still reaches the listener,
    // which uses this object's members.
    game_.reset();
    engine::Log::RemoveListener(logListener_);
}

bool Driver::Start(std::string& error) {
    // The final 0 keeps a value already set in the environment, so a caller can still choose a
    // real video driver. Both variables must be set before the application starts.
    if (options_.draw) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // After a restart the new clock takes up the wall time at which the last game ended; otherwise
    // shifts made by the clock command would be lost.
    auto clock = std::make_unique<engine::VirtualClock>(wallCarry_);
    // The plain pointer is taken before the clock is moved into the application; from then on it
    // is not ours to free.
    clock_ = clock.get();
    game_ = std::make_unique<app::Application>(
        options_.game, options_.draw ? app::Display::Window : app::Display::Headless, std::move(clock));
    // Cleared once the new application is built but before it starts, so expect-log does not find
    // lines left by the game before a restart.
    logSinceStart_.clear();
    if (!game_->Start(error)) return false;
    // Before the first frame: the boot's requests are all made after it.
    if (!ApplyBackendSwitches(error)) return false;
    ApplyAdvertSwitches();
    Step();  // one frame, so that the first screen is laid out before the script looks at it
    return true;
}

void Driver::Step() {
    // Every answer of the built-in service arrives at the frame after its request, however long
    // the work takes on this machine, so runs do not depend on its speed. A delay switch asks
    // for the opposite.
    if (auto* backend = game_->GetEngine().FindService<platform::EmbeddedBackend>();
        backend && options_.backendDelay == 0 && !backend->WaitIdle(std::chrono::seconds(30)))
        out_ << "the built-in game service took more than 30 s for a request\n";
    // A server's answers too, so that a run does not depend on the network's speed; a server
    // that never answers fails each request within the client's time-out.
    if (auto* network = game_->GetEngine().FindService<platform::NetworkBackend>();
        network && !network->WaitIdle(std::chrono::seconds(60)))
        out_ << "the backend server took more than 60 s for a request\n";
    // The clock moves after the waits and before the frame, so the frame sees both the finished
    // answers and the new time. A wait that runs out only prints a line; the frame still runs.
    clock_->Advance(kFrame);
    game_->Frame();
}

void Driver::WaitSeconds(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, and anything under half a frame is none.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) Step();
}

// Tests the condition before each frame and once more after the last, so something already true
// costs no frame. A limit of 10 s allows up to 601 frames, and a limit of 0 still allows one.
bool Driver::WaitUntil(double seconds, const std::function<bool()>& condition) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i <= frames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

SceneObject* Driver::FindTarget(const std::string& target) {
    // "Name" or "Name/Child/Path": the first active object with the name, then the path below it.
    const auto slash = target.find('/');
    // Without a slash the position is npos, and the head is the whole target.
    const std::string head = target.substr(0, slash);
    SceneObject* found = nullptr;
    for (const auto& scene : game_->GetEngine().Scenes()) {
        for (int i = 0; i < scene->RootCount() && !found; ++i) {
            std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& o) -> SceneObject* {
                // A parent is tested before its children, and scenes and roots are taken in order,
                // so with duplicate names the earliest in the tree wins.
                if (o.Name() == head && !o.IsDestroying() && o.ActiveInHierarchy()) return &o;
                for (int c = 0; c < o.ChildCount(); ++c)
                    if (SceneObject* f = search(o.Child(c))) return f;
                return nullptr;
            };
            found = search(scene->Root(i));
        }
        if (found) break;
    }
    // The path is followed below that first match only; another object with the same head name is
    // not tried. Whether the child is active is not tested here, so callers pass the result
    // through IsVisible.
    if (found && slash != std::string::npos) found = found->Find(target.substr(slash + 1));
    return found;
}

// Tells whether a player could see the object: it must be active, not faded out by a group, not
// under a disabled canvas, and its tap point must lie inside the viewport.
bool Driver::IsVisible(SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return false;
    if (!o.GetComponent<engine::RectTransform>()) return true;  // a world object: active is visible
    // Starts at the object itself, so its own group or canvas counts as well as those of its
    // ancestors.
    for (SceneObject* p = &o; p; p = p->Parent()) {
        if (auto* group = p->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0.01f) return false;
        if (auto* canvas = p->GetComponent<engine::Canvas>(); canvas && !canvas->IsActiveAndEnabled()) return false;
    }
    auto point = game_->GetUi().TapPoint(o);
    return point && game_->GetUi().CurrentViewport().Contains(*point);
}

// Turns a target into the point where input should land, or fills failure with the reason. Taps
// and holds set mustTap; drags do not, so either end may be something that takes no tap.
std::optional<Vec2> Driver::PointOf(const std::string& target, std::string& failure, bool mustTap) {
    if (auto p = ParsePosition(target)) {
        // Canvas units from the top left of the portrait picture.
        const engine::Rect vp = game_->GetUi().CurrentViewport();
        // Scales a picture of 1080 by 1920 units to the viewport: 540,960 lands at its centre
        // whatever its size. Positions given this way skip the checks for visibility and tapping.
        return Vec2{vp.x + p->x * vp.w / 1080.f, vp.y + p->y * vp.h / 1920.f};
    }
    SceneObject* o = FindTarget(target);
    if (!o) {
        failure = "no object \"" + target + "\" is active";
        return std::nullopt;
    }
    if (!IsVisible(*o)) {
        failure = "\"" + target + "\" is not visible";
        return std::nullopt;
    }
    if (mustTap && !game_->GetUi().IsTappable(*o)) {
        // If another object lies at the tap point it is named in the message, which tells a script
        // writer what to close first. If nothing does, or only the target itself, the target is
        // reported as disabled.
        SceneObject* covering = nullptr;
        if (auto at = game_->GetUi().TapPoint(*o)) covering = game_->GetUi().ObjectAt(*at);
        failure = "\"" + target + "\" cannot be tapped" +
                  (covering && covering != o ? " (covered by " + covering->Path() + ")" : " (disabled)");
        return std::nullopt;
    }
    auto point = game_->GetUi().TapPoint(*o);
    if (!point) {
        // A world object: its position through the main camera.
        const engine::Affine toTarget = game_->GetRenderer().WorldToTarget();
        return toTarget.Apply(o->Position().XY());
    }
    return point;
}

// A match on part of the text is enough, and case counts. Hidden labels are passed over, so text
// waiting on a closed screen does not satisfy a wait.
bool Driver::AnyLabelShows(const std::string& text) {
    for (const auto& scene : game_->GetEngine().Scenes())
        for (int i = 0; i < scene->RootCount(); ++i)
            for (engine::Label* label : scene->Root(i).GetComponentsInChildren<engine::Label>())
                if (label->Text().find(text) != std::string::npos && IsVisible(label->Owner())) return true;
    return false;
}

void Driver::PrintTree(SceneObject& o, int depth) {
    // Inactive objects are left out with everything below them, while active ones that cannot be
    // seen are printed and marked as hidden.
    if (!o.ActiveInHierarchy()) return;
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += o.Name();
    if (auto* label = o.GetComponent<engine::Label>()) line += " \"" + label->Text() + "\"";
    if (auto* rt = o.GetComponent<engine::RectTransform>()) {
        const engine::Rect r = rt->CanvasRect();
        char box[96];
        std::snprintf(box, sizeof box, " [%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.w, r.h);
        line += box;
    }
    if (!IsVisible(o)) line += " (hidden)";
    out_ << line << "\n";
    for (int i = 0; i < o.ChildCount(); ++i) PrintTree(o.Child(i), depth + 1);
}

// Boils the active objects of all scenes down to one number: names, positions and label texts in
// tree order. The same objects in another order give another digest.
std::string Driver::Digest() {
    uint64_t h = Fnv("digest");
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        const engine::Vec3 p = o.Position();
        // Positions are cut to tenths, so 12.34 and 12.38 both count as 123 and most tiny
        // differences do not change the digest.
        h = Fnv(o.Name() + "@" + std::to_string(static_cast<long>(p.x * 10)) + "," +
                    std::to_string(static_cast<long>(p.y * 10)),
                h);
        if (auto* label = o.GetComponent<engine::Label>()) h = Fnv(label->Text(), h);
        for (int i = 0; i < o.ChildCount(); ++i) walk(o.Child(i));
    };
    for (const auto& scene : game_->GetEngine().Scenes())
        for (int i = 0; i < scene->RootCount(); ++i) walk(scene->Root(i));
    char text[32];
    // Padded to 16 digits, so digests have one length and compare as text.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Runs one command. Many branches only fill failure, and the last line turns an empty one into
// success. Arguments are indexed directly, so a command must arrive with the words its branch
// reads; a number that cannot be parsed throws, and Run reports it.
bool Driver::Execute(const Command& c, std::string& failure) {
    const std::string& name = c.name;
    auto seconds = [&](std::size_t i, double fallback) { return c.args.size() > i ? std::stod(c.args[i]) : fallback; };
    engine::InputQueue& input = game_->GetInput();
    if (name == "wait") {
        WaitSeconds(std::stod(c.args[0]));
    } else if (name == "wait-for") {
        // The target is looked up afresh for each test, because the object may be created,
        // replaced or destroyed while frames run.
        if (!WaitUntil(seconds(1, 10), [&] {
                SceneObject* o = FindTarget(c.args[0]);
                return o && IsVisible(*o);
            }))
            failure = "\"" + c.args[0] + "\" did not appear";
    } else if (name == "wait-text") {
        if (!WaitUntil(seconds(1, 10), [&] { return AnyLabelShows(c.args[0]); }))
            failure = "no label showed \"" + c.args[0] + "\"";
    } else if (name == "tap" || name == "hold") {
        auto point = PointOf(c.args[0], failure, true);
        if (!point) return false;
        input.Push({InputKind::PointerDown, *point});
        // Press and release fall in separate frames, so the game sees the pointer down for at
        // least one. The release uses the point found before the press, even if the target has
        // moved since.
        Step();
        if (name == "hold") WaitSeconds(std::stod(c.args[1]));
        input.Push({InputKind::PointerUp, *point});
        Step();
    } else if (name == "drag") {
        auto from = PointOf(c.args[0], failure, false);
        if (!from) return false;
        // Both ends are resolved before the press, so a missing target cannot leave the pointer
        // held down.
        auto to = PointOf(c.args[1], failure, false);
        if (!to) return false;
        // At least two moves, however short the time; the default of 0.5 s gives about 30.
        const int frames = std::max(2, static_cast<int>(seconds(2, 0.5) / kFrame));
        input.Push({InputKind::PointerDown, *from});
        Step();
        for (int i = 1; i <= frames; ++i) {
            // The last step has a fraction of 1, so the pointer is exactly at the end point before
            // it is released there.
            input.Push({InputKind::PointerMove, Vec2::Lerp(*from, *to, static_cast<float>(i) / frames)});
            Step();
        }
        input.Push({InputKind::PointerUp, *to});
        Step();
    } else if (name == "type") {
        InputEvent e{InputKind::Text};
        e.text = c.args[0];
        input.Push(e);
        Step();
    } else if (name == "key") {
        const engine::Key key = KeyByName(c.args[0]);
        if (key == engine::Key::None) {
            failure = "unknown key \"" + c.args[0] + "\"";
            return false;
        }
        InputEvent e{InputKind::KeyDown};
        e.key = key;
        input.Push(e);
        Step();
    } else if (name == "back") {
        input.Push({InputKind::Back});
        Step();
    } else if (name == "focus") {
        // Any word other than "lost" gives the focus back.
        if (c.args[0] == "lost")
            game_->LoseFocus();
        else
            game_->RegainFocus();
        Step();
    } else if (name == "clock") {
        // The argument is in seconds, so 86400 shifts the wall clock by a day. No frame runs here;
        // the game meets the new time at the next Step.
        clock_->ShiftWall(static_cast<int64_t>(std::stod(c.args[0]) * engine::kTicksPerSecond));
    } else if (name == "backend") {
        if (!Backend(c.args, failure)) return false;
    } else if (name == "ads") {
        if (!Adverts(c.args[0], failure)) return false;
    } else if (name == "restart") {
        const auto has = [&](const char* word) {
            return std::find(c.args.begin(), c.args.end(), word) != c.args.end();
        };
        // The two words may come in either order, or not at all.
        if (!Restart(has("killed"), has("wiped"), failure)) return false;
    } else if (name == "pref") {
        ChangePreference(c.args[0], c.args[1], c.args.size() > 2 ? c.args[2] : std::string(), failure);
    } else if (name == "save-set") {
        SetInSave(c.args[0], c.args[1], failure);
    } else if (name == "expect-save") {
        SaveHolds(c.args[0], c.args[1], failure);
    } else if (name == "expect-save-above") {
        SaveAbove(c.args[0], std::stod(c.args[1]), failure);
    } else if (name == "cloud-set" || name == "expect-cloud") {
        // These commands read and change the built-in service's data directly, so they cannot work
        // against a real server. The message tells the two cases apart.
        auto* backend = game_->GetEngine().FindService<platform::EmbeddedBackend>();
        if (!backend) {
            failure = options_.game.backendUrl.empty()
                          ? "this game has no built-in game service"
                          : "the cloud commands read the built-in game service; this run uses the server at " +
                                options_.game.backendUrl;
            return false;
        }
        if (name == "cloud-set")
            SetInCloud(*backend, c.args[0], c.args[1], failure);
        else
            CloudHolds(*backend, c.args[0], c.args[1], failure);
    } else if (name == "expect-log") {
        // Searches what was logged since the latest start, at any level.
        const bool found = std::any_of(logSinceStart_.begin(), logSinceStart_.end(), [&](const std::string& line) {
            return line.find(c.args[0]) != std::string::npos;
        });
        if (!found) failure = "no line of the log holds \"" + c.args[0] + "\"";
    } else if (name == "expect" || name == "expect-not") {
        SceneObject* o = FindTarget(c.args[0]);
        const bool visible = o && IsVisible(*o);
        // One comparison serves both commands: it fails when what is seen differs from what was
        // asked for. A missing object counts as not visible, so expect-not passes for it.
        if (visible != (name == "expect"))
            failure = "\"" + c.args[0] + "\" is " + (visible ? "visible" : "not visible");
    } else if (name == "expect-text") {
        if (!AnyLabelShows(c.args[0])) failure = "no visible label shows \"" + c.args[0] + "\"";
    } else if (name == "expect-error") {
        // It also covers errors already logged, so a first line can allow one made at start.
        allowedErrors_.push_back(c.args[0]);
        std::erase_if(unexpectedErrors_,
                      [&](const std::string& line) { return line.find(c.args[0]) != std::string::npos; });
    } else if (name == "tree") {
        for (const auto& scene : game_->GetEngine().Scenes())
            for (int i = 0; i < scene->RootCount(); ++i) PrintTree(scene->Root(i), 0);
    } else if (name == "shot") {
        if (!options_.draw) {
            failure = "shot needs drawing; run without --no-draw";
            return false;
        }
        Step();  // draw the current state
        if (!game_->GetRenderer().SavePng(c.args[0])) failure = "could not write " + c.args[0];
    } else if (name == "notice") {
        // The controller is fetched anew each time, as a restart replaces the game.
        auto controller = NotificationController::Instance();
        if (!controller) {
            failure = "the game has no notification controller now";
        } else {
            controller->ScheduleNotifyWithSetting(c.args[0], c.args[1], std::llround(std::stod(c.args[2])),
                                                  c.args.size() > 3);
            Step();
        }
    } else if (name == "print") {
        out_ << c.args[0] << "\n";
    }
    return failure.empty();
}

// Changes the stored switches and then applies the whole set again, so the service always matches
// options_. The "player" verb is different: it acts on the running service at once and is not
// stored.
bool Driver::Backend(const std::vector<std::string>& words, std::string& failure) {
    const std::string& verb = words[0];
    if (verb == "down" || verb == "up") {
        options_.game.backendDown = verb == "down";
    } else if (verb == "clear") {
        // Failures, served data and delay are reset; whether the service is down is left to "up".
        options_.backendFailures.clear();
        options_.servedTitleData.clear();
        options_.backendDelay = 0;
    } else if (verb == "delay") {
        options_.backendDelay = std::stod(words[1]);
    } else if (verb == "fail") {
        // Checked before it is stored, because ApplyBackendSwitches uses the looked-up request
        // without testing it.
        if (!RequestByName(words[1])) {
            failure = "no request is called \"" + words[1] + "\"";
            return false;
        }
        // Without a second word the request fails as ServiceUnavailable. The error's name is
        // looked up when the switches are applied.
        options_.backendFailures[words[1]] = words.size() > 2 ? words[2] : "ServiceUnavailable";
    } else if (verb == "player") {
        auto* backend = game_->GetEngine().FindService<platform::EmbeddedBackend>();
        if (!backend) {
            failure = "this game has no built-in game service";
            return false;
        }
        if (!AddOtherPlayer(*backend, words[1], std::stoll(words[2]), failure)) return false;
    } else if (verb == "serve-config") {
        // The shipped document under another version, as the publisher would put out.
        const auto& resources = game_->GetEngine().GetService<engine::Resources>();
        auto text = resources.ReadText("Configs/GameConfig.json");
        std::string why;
        auto document = text ? engine::ParseJson(*text, &why) : std::nullopt;
        if (!document) {
            failure = "the shipped configuration cannot be read " + why;
            return false;
        }
        (*document)["configVer"] = std::stoi(words[1]);
        (*document)["gameVer"] = words[2];
        // The version is served twice, here and inside the document, and both come from the same
        // word.
        options_.servedTitleData["configVerAndroid"] = words[1];
        options_.servedTitleData["gameConfig"] = document->dump();
    }
    return ApplyBackendSwitches(failure);
}

bool Driver::ApplyBackendSwitches(std::string& failure) {
    auto* backend = game_->GetEngine().FindService<platform::EmbeddedBackend>();
    if (!backend) {
        // A game without the built-in service is fine as long as no switch is set, so Start can
        // call this for every game. Once one is set, failing is better than a script that silently
        // tests nothing.
        if (options_.backendFailures.empty() && options_.servedTitleData.empty() && !options_.game.backendDown &&
            options_.backendDelay == 0)
            return true;
        failure = options_.game.backendUrl.empty()
                      ? "this game has no built-in game service"
                      : "the backend switches act on the built-in game service; this run uses the server at " +
                            options_.game.backendUrl;
        return false;
    }
    backend->SetUnreachable(options_.game.backendDown);
    // Old failures are dropped before the stored ones are added, and title data likewise, so an
    // entry removed from options_ also disappears from the service.
    backend->ClearFailures();
    for (const auto& [request, error] : options_.backendFailures) {
        auto code = ErrorByName(error);
        if (!code) {
            failure = "the backend has no error \"" + error + "\"";
            return false;
        }
        // Each key must be a name RequestByName knows, since its result is dereferenced here.
        backend->FailRequest(*RequestByName(request), backend::MakeError(*code, "failed by the drive script"));
    }
    // Seconds become whole milliseconds: 0.25 gives 250. Step waits for answers only while the
    // delay is 0, so that a delay is really felt by the game.
    backend->SetDelay(std::chrono::milliseconds(static_cast<int64_t>(options_.backendDelay * 1000)));
    backend->ClearServedTitleData();
    for (const auto& [key, value] : options_.servedTitleData) backend->ServeTitleData(key, value);
    return true;
}

// Most verbs only set a switch for later adverts; "watch" and "skip" end the one on screen and run
// a frame so that the game can react.
bool Driver::Adverts(const std::string& verb, std::string& failure) {
    auto* adverts = game_->GetEngine().FindService<platform::HouseAdverts>();
    if (!adverts) {
        failure = "this game has no house adverts";
        return false;
    }
    if (verb == "fail") {
        options_.advertLoadsFail = true;
    } else if (verb == "ok") {
        // Clears both kinds of failure but leaves the consent switch as it is.
        options_.advertLoadsFail = false;
        options_.advertShowFails = false;
    } else if (verb == "fail-show") {
        options_.advertShowFails = true;
    } else if (verb == "consent") {
        options_.askAdvertConsent = true;
    } else if (verb == "watch" || verb == "skip") {
        if (!adverts->Showing()) {
            failure = "no advert is on screen";
            return false;
        }
        if (verb == "watch")
            adverts->FinishShowing();
        else
            adverts->SkipShowing();
        Step();
    }
    ApplyAdvertSwitches();
    return true;
}

void Driver::ApplyAdvertSwitches() {
    auto* adverts = game_->GetEngine().FindService<platform::HouseAdverts>();
    // Having no adverts is no fault here, as Start calls this for every game; Adverts reports it
    // when a script asks for them.
    if (!adverts) return;
    adverts->SetFailLoads(options_.advertLoadsFail);
    adverts->SetFailShow(options_.advertShowFails);
    // The switch asks for the consent question, so consent counts as given while it is off.
    adverts->SetConsentGiven(!options_.askAdvertConsent);
}

bool Driver::Restart(bool killed, bool wiped, std::string& failure) {
    // Read before the game is destroyed, because the clock was handed over to it.
    wallCarry_ = clock_->WallTicks();
    // An ordinary exit tells the game that it loses the focus first, as Finish does; a killed one
    // gets no such notice.
    if (!killed) game_->LoseFocus();
    // The old game is gone before the data is emptied, so nothing it writes while closing survives
    // the wipe, and before Start builds the next one.
    game_.reset();
    if (wiped) platform::Folders::Current().EmptyAppData();
    std::string error;
    if (!Start(error)) {
        failure = "the game did not start again: " + error;
        return false;
    }
    return true;
}

// Returns 0 when every command passed and 1 at the first that did not, after printing its script
// line. Later commands are not run.
int Driver::Run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        std::string failure;
        bool ok = false;
        try {
            ok = Execute(c, failure);
        } catch (const std::exception& e) {
            // Covers words that are not numbers, as well as anything derived from std::exception
            // that the game throws during a frame.
            failure = e.what();
        }
        if (!ok) {
            out_ << "line " << c.line << ": " << c.name << ": " << failure << "\n";
            return 1;
        }
        // Looked at after each command, so an error is reported against the command during which
        // it was logged. Errors from the start surface after the first command, which is why an
        // expect-error there can still allow them.
        if (!unexpectedErrors_.empty()) {
            out_ << "line " << c.line << ": the log has an error: " << unexpectedErrors_.front() << "\n";
            return 1;
        }
    }
    return 0;
}

int Driver::Finish() {
    if (game_) {
        // Closes the game as an ordinary exit would, and before the check below, so that errors
        // logged while it shuts down count too.
        game_->LoseFocus();
        game_.reset();
    }
    if (unexpectedErrors_.empty()) return 0;
    out_ << "at the end: the log has an error: " << unexpectedErrors_.front() << "\n";
    return 1;
}

}  // namespace drive
