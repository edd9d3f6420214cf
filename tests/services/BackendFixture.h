/*
 * Runs the game's managers in a test without a game loop: Frame moves a virtual clock and the
 * engine by hand, while the backend answers in real time, so the waiting helpers alternate short
 * sleeps with frames. SetUp only prepares folders and resources; Start then builds the client and
 * the managers from titleData, so a test changes titleData before it. The managers are configured
 * through static setups that point back into this object, and TearDown clears them.
 */
#pragma once
// A main scene with the three managers on the in-process backend, its folders under a fresh root,
// and frames that wait for the backend's worker.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../platform/TempFolder.h"
#include "backend/Service.h"
#include "data/Common.h"
#include "data/ConfigHelper.h"
#include "data/ConfigManager.h"
#include "data/DataManager.h"
#include "data/IOUtilities.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "platform/EmbeddedBackend.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/SecureFile.h"
#include "services/BackendManager.h"

// Member order matters: clock comes before the engine built on it, and client after both, so
// destruction runs the other way round and root is deleted last.
struct BackendFixture : ::testing::Test {
    TempFolder root;
    // Taken at construction, before SetUp redirects the folders, so TearDown can put back what was
    // in force earlier.
    platform::Folders savedFolders = platform::Folders::Current();
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::map<std::string, std::string> titleData = {{"configVerAndroid", "61"}};
    std::unique_ptr<platform::EmbeddedBackend> client;
    std::vector<std::string> alerts;
    std::vector<std::pair<std::string, std::string>> details;
    engine::Ref<BackendManager> backend;
    engine::Ref<DataManager> data;
    engine::Ref<ConfigManager> config;

    void SetUp() override {
        platform::Folders::Use(platform::Folders::UnderRoot(root.Path()));
        engine.AddService<engine::Resources>(std::string(TILVARO_TEST_DATA) + "/data", "");
    }
    void TearDown() override {
        platform::SecureFile::SetFailureHook({});
        // The setups hold the raw client pointer and lambdas that capture this, so they are
        // emptied before client is destroyed.
        BackendManager::Configure({});
        DataManager::Configure({});
        ConfigManager::Configure({});
        client.reset();
        platform::Folders::Use(savedFolders);
    }

    // Starts the backend with the title data as set so far and builds the main scene's managers.
    void Start() {
        platform::EmbeddedBackendSettings settings;
        settings.folder = root / "backend";
        settings.titleDataSeed = titleData;
        settings.publisherKey = "publisher";
        // Cheap hashing helps e-mail logins to finish within the two seconds that FramesUntil
        // allows.
        settings.fastPasswordHashing = true;
        client = std::make_unique<platform::EmbeddedBackend>(engine, settings);
        BackendSetup setup;
        setup.client = client.get();
        setup.deviceId = "device-1";
        setup.showDetail = [this](const std::string& title, const std::string& text) {
            details.emplace_back(title, text);
        };
        BackendManager::Configure(setup);
        DataManagerSetup dataSetup;
        dataSetup.showAlert = [this](const std::string& key) { alerts.push_back(key); };
        DataManager::Configure(dataSetup);
        engine::SceneObject& managers = engine::SceneObject::Create("Managers");
        backend = &managers.AddComponent<BackendManager>();
        data = &managers.AddComponent<DataManager>();
        config = &managers.AddComponent<ConfigManager>();
    }

    static platform::Preferences Prefs() { return platform::Preferences::Open(platform::Folders::Current()); }
    // Saves at once, because Prefs opens the preferences again on each call instead of sharing
    // this object.
    static void SetPref(const std::string& key, const std::string& value) {
        platform::Preferences p = Prefs();
        p.SetString(key, value);
        p.Save();
    }

    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
    // Frames until `done` holds, for at most two seconds of real time.
    template <class F>
    bool FramesUntil(F done) {
        // The limit is real time, since the clock member moves only with Frame. Virtual time can
        // run ahead: 100 rounds sleep about 0.1 s but advance the game by 100/60, about 1.7 s.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return true;
    }
    // Lets every request made so far be answered.
    void Settle() {
        // For checking that something does not happen: at least 20 x 5 ms = 100 ms for the
        // backend, and a third of a second of game time.
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frame();
        }
    }

    void LoginDevice() {
        bool done = false;
        backend->Login(
            LOGIN_TYPE::DEVICE_ID, [&](bool) { done = true; }, [](BACKEND_ERROR) { ADD_FAILURE() << "login"; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }
    // The account's cloud copy, straight from the backend; none when there is no record.
    std::optional<UserData> CloudCopy() {
        // Optional, so that "not answered yet" differs from an answer without records.
        std::optional<platform::BackendRecords> records;
        client->GetUserData(
            {DataManager::UserDataBackendKey}, [&](const platform::BackendRecords& r) { records = r; },
            [](const platform::BackendError& e) { ADD_FAILURE() << e.message; });
        EXPECT_TRUE(FramesUntil([&] { return records.has_value(); }));
        // A timeout ends here as well, but EXPECT_TRUE has then already failed the test.
        if (!records || !records->count(DataManager::UserDataBackendKey)) return std::nullopt;
        return RecordFromText<UserData>(records->at(DataManager::UserDataBackendKey).value);
    }
    // Writes through the client, past BackendManager, so the local side is not involved.
    void PutCloudCopy(const UserData& copy) {
        bool done = false;
        client->UpdateUserData(
            {{DataManager::UserDataBackendKey, RecordToText(copy)}}, true, [&] { done = true; },
            [](const platform::BackendError& e) { ADD_FAILURE() << e.message; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }
    std::string SavePath() const { return Common::LOCAL_USER_DATA_FILE_PATH(); }
    UserData LocalFile() const { return RecordFromText<UserData>(IOUtilities::LoadTextFromBinary(SavePath())); }
    int DamagedCount() const {
        const auto folder = platform::Folders::Current().Damaged();
        // Each direct entry counts once, subfolders included; the empty braces are the end
        // iterator.
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};
