// The game's door to its backend, with two installations' network clients taking turns against
// one real server: what one registers and uploads, the other logs in to and receives.
#include <gtest/gtest.h>

#include "../backend/ServerProcess.h"
#include "BackendFixture.h"
#include "platform/NetworkBackend.h"

namespace {

using namespace std::chrono_literals;

struct OverNetwork : BackendFixture {
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<platform::NetworkBackend> one, two;

    void SetUp() override {
        BackendFixture::SetUp();
        server = std::make_unique<ServerProcess>(root / "server");
        ASSERT_TRUE(server->Running());
        one = std::make_unique<platform::NetworkBackend>(engine, platform::NetworkBackendSettings{server->Url()});
        two = std::make_unique<platform::NetworkBackend>(engine, platform::NetworkBackendSettings{server->Url()});
        backend = &engine::SceneObject::Create("Managers").AddComponent<BackendManager>();
    }
    void TearDown() override {
        one.reset();
        two.reset();
        BackendFixture::TearDown();
    }
    // The installation the manager speaks for from now on.
    void Use(platform::NetworkBackend& client, const std::string& device) {
        BackendManager::Setup().client = &client;
        BackendManager::Setup().deviceId = device;
    }
    // Frames until `done` holds; the server hashes passwords at full cost, so allow it time.
    template <class F>
    bool Until(F done) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(2ms);
            Frame();
        }
        return done();
    }
    bool BootLogin(LOGIN_TYPE type) {
        std::optional<bool> ok;
        backend->Login(
            type, [&](bool) { ok = true; }, [&](BACKEND_ERROR) { ok = false; });
        return Until([&] { return ok.has_value(); }) && *ok;
    }
    std::optional<int> RenameError(const std::string& name) {
        std::optional<int> error;
        bool done = false;
        backend->UpdateDisplayName(
            name, [&] { done = true; },
            [&](int code) {
                error = code;
                done = true;
            });
        EXPECT_TRUE(Until([&] { return done; }));
        return error;
    }
    void Score(int value) {
        bool done = false;
        backend->SendLeaderBoard(LEADER_BOARD::ZOMBIE_KILL, value, [&] { done = true; });
        ASSERT_TRUE(Until([&] { return done; }));
    }
};

TEST_F(OverNetwork, RegisterOnOneInstallationAndLogInOnTheOtherWithTheSameProgress) {
    // The first installation plays, uploads and registers an e-mail login.
    Use(*one, "device-1");
    ASSERT_TRUE(BootLogin(LOGIN_TYPE::DEVICE_ID));
    UserData progress;
    progress.gold = 777;
    bool saved = false;
    backend->SaveUserData({{DataManager::UserDataBackendKey, RecordToText(progress)}}, [&] { saved = true; });
    ASSERT_TRUE(Until([&] { return saved; }));
    EXPECT_FALSE(RenameError("Rosa"));
    Score(50);
    bool added = false;
    backend->AddEmail(
        "rosa@example.org", "secret-pass", [&] { added = true; }, [](BackendError e) { ADD_FAILURE() << e.name; });
    ASSERT_TRUE(Until([&] { return added; }));

    // The second is a player of its own, whose name must differ.
    Use(*two, "device-2");
    ASSERT_TRUE(BootLogin(LOGIN_TYPE::DEVICE_ID));
    EXPECT_EQ(RenameError("ROSA"), 1058);
    EXPECT_FALSE(RenameError("Mira"));
    Score(70);
    backend->GetAccountInfo();
    ASSERT_TRUE(Until([&] { return backend->AccountInfo().has_value(); }));
    std::optional<std::vector<LeaderBoardItemData>> rows;
    backend->GetLeaderBoard(
        LEADER_BOARD::ZOMBIE_KILL, [&](std::vector<LeaderBoardItemData> r, int, DateTime) { rows = std::move(r); }, -1);
    ASSERT_TRUE(Until([&] { return rows.has_value(); }));
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].displayName, "Mira");
    EXPECT_TRUE((*rows)[0].isItMe);
    EXPECT_EQ((*rows)[1].displayName, "Rosa");
    EXPECT_FALSE((*rows)[1].isItMe);

    // The second logs in by e-mail, as its boot does once the address and password are stored,
    // and receives the first one's progress.
    SetPref(Common::PLAYER_PREFER_EMAIL, "rosa@example.org");
    BackendManager::Setup().readPassword = [] { return std::string("secret-pass"); };
    ASSERT_TRUE(BootLogin(LOGIN_TYPE::EMAIL));
    std::optional<UserData> received;
    backend->GetUserData({DataManager::UserDataBackendKey, DataManager::UserExtraDataKey},
                         [&](UserData u, UserExtraData) { received = u; });
    ASSERT_TRUE(Until([&] { return received.has_value(); }));
    EXPECT_EQ(received->gold, 777);
}

}  // namespace
