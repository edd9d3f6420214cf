#include "app/Application.h"

#include <SDL.h>

#include <cstdlib>

#include "BuildPaths.h"
#include "app/ComponentList.h"
#include "data/GameUtil.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiRendering.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ResourceManager.h"
#include "platform/Analytics.h"
#include "platform/CredentialStore.h"
#include "platform/DeviceIdentifier.h"
#include "platform/EmbeddedBackend.h"
#include "platform/Folders.h"
#include "platform/GameServices.h"
#include "platform/HouseAdverts.h"
#include "platform/NetworkBackend.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/Window.h"
#include "screens/BackendLoginPopup.h"
#include "screens/HouseAdvertOverlay.h"
#include "services/AdSdkManager.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/LogManager.h"
#include "services/NotificationController.h"

namespace app {

namespace {
// The game's name as its backend knows it, sent with the account-recovery request.
constexpr const char* kTitleId = "tilvaro";
// Drawing order of the sorting layers, back to front.
const std::vector<std::string> kSortingLayers = {"Default", "Background", "Road",  "YSortingLayer", "FrontGround",
                                                 "Effect",  "Screen",     "Panel", "Popup",         "Tut"};
}  // namespace

void ResolveDataFolders(Options& options) {
    auto pick = [](std::filesystem::path& out, const char* variable, const char* builtIn) {
        if (!out.empty()) return;
        if (const char* v = std::getenv(variable); v && *v)
            out = v;
        else
            out = builtIn;
    };
    pick(options.contentDir, "TILVARO_CONTENT", TILVARO_CONTENT_PATH);
    pick(options.bakedDir, "TILVARO_BAKED", TILVARO_BAKED_PATH);
}

Application::Application(Options options, Display display, std::unique_ptr<engine::Clock> clock)
    : options_(std::move(options)), display_(display), clock_(std::move(clock)) {
    ResolveDataFolders(options_);
}

Application::~Application() {
    // The engine goes first: its scenes' teardown still reaches the services and the window.
    HouseAdvertOverlay::source = nullptr;
    AdSdkManager::Configure({});
    engine_.reset();
    window_.reset();
    // The local services went with the engine.
    NotificationController::Configure(nullptr);
    LogManager::Configure(nullptr);
    GameServicesManager::Configure(nullptr);
}

bool Application::Start(std::string& error) {
    if (!options_.home.empty()) platform::Folders::Use(platform::Folders::UnderRoot(options_.home));
    engine::Log::SetFile((platform::Folders::Current().State() / "tilvaro.log").string(), 2 * 1024 * 1024);

    if (!options_.backendUrl.empty()) {
        if (std::string why = platform::NetworkBackend::Refusal(options_.backendUrl); !why.empty()) {
            error = "the backend address " + options_.backendUrl + " cannot be used: " + why;
            return false;
        }
    }
    if (display_ == Display::Window) {
        platform::WindowOptions w;
        w.width = options_.width;
        w.height = options_.height;
        window_ = platform::Window::Open(w, error);
        if (!window_) return false;
    }
    const uint64_t seed = options_.seed.value_or(static_cast<uint64_t>(clock_->WallTicks()));
    engine_ = std::make_unique<engine::Engine>(*clock_, seed);
    AddServices();
    RegisterAllComponents();

    if (window_) {
        window_->onFocus = [this](bool hasFocus) { hasFocus ? RegainFocus() : LoseFocus(); };
        window_->onPause = [this](bool paused) {
            // Minimised: quiet as well as paused, until it is restored or regains focus.
            if (auto* audio = engine_->FindService<engine::Audio>()) audio->PauseAll(paused || !focused_);
            engine_->NotifyPause(paused || !focused_);
        };
        window_->onClose = [this] {
            LoseFocus();
            quit_ = true;
        };
    }
    const std::string scene = options_.scene.empty() ? std::string("LoadingScene") : options_.scene;
    if (!engine_->LoadScene(scene)) {
        error = "the scene " + scene + " could not be loaded (see the log)";
        return false;
    }
    return true;
}

void Application::AddServices() {
    engine::Engine& e = *engine_;
    input_ = &e.AddService<engine::InputQueue>();
    auto& resources = e.AddService<engine::Resources>(options_.contentDir, options_.bakedDir);
    auto& templates = e.AddService<engine::Templates>(resources);
    e.SetSceneBuilder([&templates](engine::Scene& scene) { return templates.BuildScene(scene); });

    renderer_ = &e.AddService<engine::Renderer>(window_ ? window_->SdlRenderer() : nullptr);
    if (!window_)
        renderer_->SetTargetSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    else
        renderer_->SetTargetSize(window_->PixelSize());
    renderer_->SetSortingLayers(kSortingLayers);
    renderer_->LoadAtlases(options_.bakedDir / "atlases");
    ResourceManager::SetSpriteSource([r = renderer_](const std::string& name) { return r->FindSprite(name); });
    engine::FontLibrary::Get().UseRenderer(*renderer_);

    ui_ = &e.AddService<engine::UiSystem>();
    e.AddService<engine::UiRendering>(*ui_, *renderer_);
    e.AddService<engine::Tweens>();
    e.AddService<engine::Animators>(&resources);
    e.AddService<engine::Physics>();
    e.AddService<engine::Audio>(options_.bakedDir);
    AddBackend();
    AddAdverts();
    AddLocalServices();
}

void Application::AddBackend() {
    engine::Engine& e = *engine_;
    platform::BackendClient* client = nullptr;
    if (!options_.backendUrl.empty()) {
        // A server shared by several installations; its title data is what its publisher set.
        platform::NetworkBackendSettings network;
        network.url = options_.backendUrl;
        network.caFile = options_.backendCa;
        client = &e.AddService<platform::NetworkBackend>(e, network);
    } else {
        // The game service runs inside the game, so a fresh install is online with no set-up. Its
        // title data starts as the shipped configuration.
        const auto& resources = e.GetService<engine::Resources>();
        platform::EmbeddedBackendSettings settings;
        settings.folder = platform::Folders::Current().Backend();
        settings.titleId = kTitleId;
        if (auto config = resources.ReadText("Configs/GameConfig.json")) {
            settings.titleDataSeed["gameConfig"] = *config;
            std::string why;
            if (auto parsed = engine::ParseJson(*config, &why); parsed && parsed->contains("configVer"))
                settings.titleDataSeed["configVerAndroid"] = parsed->at("configVer").dump();
        }
        if (auto test = resources.ReadText("ConfigsTest/GameConfig.json"))
            settings.titleDataSeed["gameConfigTest"] = *test;
        // The service keeps the game's time, so runs on a virtual clock stay the same from one to the next.
        wallTicks_->store(clock_->WallTicks());
        settings.nowMs = [ticks = wallTicks_] {
            const int64_t utc = ticks->load() - GameUtil::LocalUtcOffset().count();
            constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks from year 1
            return (utc - kUnixEpochTicks) / 10'000;
        };
        auto& embedded = e.AddService<platform::EmbeddedBackend>(e, settings);
        embedded.SetUnreachable(options_.backendDown);
        client = &embedded;
    }
    // The hooks the game bound into the set-up stay: they are bound once per process, and a
    // restart in the same process (the drive tool's) makes a new application.
    BackendSetup setup = BackendManager::Setup();
    setup.client = client;
    setup.deviceId = platform::DeviceIdentifier::Get(platform::Folders::Current());
    setup.titleId = kTitleId;
    // The e-mail login's password: the keyring, else a sealed file in the config folder. A run on a
    // folder of its own (tests, the drive tool) keeps to its file and never asks the desktop's keyring.
    platform::CredentialStore::Settings credentials;
    credentials.folder = platform::Folders::Current().Config();
    credentials.useKeyring = options_.home.empty();
    auto store = std::make_shared<platform::CredentialStore>(std::move(credentials));
    setup.readPassword = [store] { return store->Read().value_or(std::string()); };
    BackendLoginPopup::storePassword = [store](const std::string& password) {
        if (!store->Store(password)) engine::Log::Warning("No credential store took the e-mail login's password");
    };
    BackendManager::Configure(std::move(setup));
}

void Application::AddAdverts() {
    // Our own adverts, drawn by the game; the consent answer is a stored preference.
    constexpr const char* kConsentKey = "AdConsent";
    platform::HouseAdvertSettings settings;
    settings.testUnits = {AdSdkManager::testRvAdsId, AdSdkManager::testItAdsId, AdSdkManager::testBannerAdsId};
    settings.readConsent = [] {
        return platform::Preferences::Open(platform::Folders::Current()).GetString(kConsentKey);
    };
    settings.writeConsent = [](const std::string& answer) {
        auto preferences = platform::Preferences::Open(platform::Folders::Current());
        preferences.SetString(kConsentKey, answer);
        preferences.Save();
    };
    auto& adverts = engine_->AddService<platform::HouseAdverts>(std::move(settings));
    HouseAdvertOverlay::source = &adverts;
    AdvertSetup setup;
    setup.client = &adverts;
    setup.hasPreference = [](const std::string& key) {
        return platform::Preferences::Open(platform::Folders::Current()).HasKey(key);
    };
    AdSdkManager::Configure(std::move(setup));
}

void Application::AddLocalServices() {
    // Notifications, analytics and the sign-in stay on this machine, in the state folder, on the
    // game's clock.
    engine::Engine& e = *engine_;
    const platform::Folders folders = platform::Folders::Current();
    auto nowMs = [ticks = wallTicks_] {
        const int64_t utc = ticks->load() - GameUtil::LocalUtcOffset().count();
        constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks from year 1
        return (utc - kUnixEpochTicks) / 10'000;
    };
    auto& notices =
        e.AddService<platform::DesktopNotifications>(e, folders.State() / "notices.json", folders.Damaged(), nowMs);
    NotificationController::Configure(&notices);
    auto& analytics = e.AddService<platform::LocalAnalytics>(folders.State() / "analytics.jsonl",
                                                             platform::LocalAnalytics::kDefaultCap, nowMs);
    LogManager::Configure(&analytics);
    GameServicesManager::Configure(&e.AddService<platform::LocalGameServices>(e));
}

void Application::LoseFocus() {
    if (!focused_) return;
    focused_ = false;
    engine_->NotifyFocus(false);
    engine_->NotifyPause(true);
    if (auto* audio = engine_->FindService<engine::Audio>()) audio->PauseAll(true);
}

void Application::RegainFocus() {
    if (focused_) return;
    focused_ = true;
    if (auto* audio = engine_->FindService<engine::Audio>()) audio->PauseAll(false);
    engine_->NotifyPause(false);
    engine_->NotifyFocus(true);
}

void Application::Frame() {
    wallTicks_->store(clock_->WallTicks());
    if (window_) window_->PumpEvents(*input_, renderer_);
    engine_->Frame();
}

int Application::Run() {
    while (!quit_) {
        const uint64_t begin = SDL_GetTicks64();
        Frame();
        // Vsync paces us when it works; otherwise hold to about 60 frames a second.
        const uint64_t spent = SDL_GetTicks64() - begin;
        if (spent < 16) SDL_Delay(static_cast<uint32_t>(16 - spent));
    }
    return 0;
}

}  // namespace app
