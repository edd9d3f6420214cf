// The game itself, played by the drive tool, against a real server process: two installations
// each get their own account on it, and a configuration published between two starts arrives at
// the next one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../platform/TempFolder.h"
#include "ServerProcess.h"
#include "backend/Wire.h"

namespace {

// Plays `script` on `home` against the server; answers the drive tool's exit status.
int Drive(const std::filesystem::path& folder, const std::string& name, const std::string& script,
          const std::filesystem::path& home, const std::string& url, std::string* output = nullptr) {
    const auto file = folder / (name + ".drive");
    std::ofstream(file) << script;
    const auto printed = folder / (name + ".out");
    const std::string command = std::string("'") + TILVARO_DRIVE_PROGRAM + "' run '" + file.string() + "' --home '" +
                                home.string() + "' --no-draw --backend " + url + " > '" + printed.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(printed);
    std::stringstream text;
    text << in.rdbuf();
    if (output) *output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* kSkipTutorials = R"(wait 3
save-set /tutData/tutStatus "{\"OPEN_SCENE\":true,\"USE_COIN\":true,\"USE_GOLD\":true,\"USE_EQUIP\":true,\"CARD\":true}"
restart
wait-for HomeScreen 30
)";

TEST(GameAgainstServer, TwoInstallationsPlayAndAPublishedConfigurationArrivesAtTheNextBoot) {
    TempFolder temp;
    const auto data = temp / "data";
    ServerProcess server(data);
    ASSERT_TRUE(server.Running());

    std::string out;
    ASSERT_EQ(Drive(temp.Path(), "first", kSkipTutorials, temp / "one", server.Url(), &out), 0) << out;
    ASSERT_EQ(Drive(temp.Path(), "second", kSkipTutorials, temp / "two", server.Url(), &out), 0) << out;
    // Each installation logged in as a player of its own and uploaded its save.
    const std::string log = server.Log();
    EXPECT_NE(log.find("/v1/LoginWithCustomId 200"), std::string::npos);
    EXPECT_NE(log.find("/v1/UpdateUserData 200"), std::string::npos);

    // The publisher puts out the shipped document as version 60, the document first.
    std::ifstream shipped(std::string(TILVARO_CONTENT_DIR) + "/Configs/GameConfig.json");
    nlohmann::json config = nlohmann::json::parse(shipped);
    config["configVer"] = 60;
    config.erase("gameVer");  // for every version of the game
    ASSERT_EQ(ServerProcess::Command({"title-data", "--data", data.string(), "set", "gameConfig", "-"}, config.dump()),
              0);
    ASSERT_EQ(ServerProcess::Command({"title-data", "--data", data.string(), "set", "configVerAndroid", "-"}, "60\n"),
              0);

    const char* nextBoot = R"(wait-for HomeScreen 30
expect-log "Check config version on backend (userData|remote): 1|60"
)";
    EXPECT_EQ(Drive(temp.Path(), "again", nextBoot, temp / "one", server.Url(), &out), 0) << out;

    // The embedded backend's switches do not reach a server, and the run says so.
    EXPECT_NE(Drive(temp.Path(), "switch", "backend down\n", temp / "two", server.Url(), &out), 0);
    EXPECT_NE(out.find("uses the server at"), std::string::npos) << out;
}

// The code of the recovery mail in the outbox: its indented line.
std::string OutboxCode(const std::filesystem::path& outbox) {
    for (const auto& e : std::filesystem::directory_iterator(outbox)) {
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        const auto start = body.find("\n    ") + 5;
        return body.substr(start, body.find('\n', start) - start);
    }
    return {};
}

// Clears the display name field of the open edit popup and types a new name.
std::string Rename(const std::string& name) {
    std::string script =
        "tap ProfilePopup/Frame/Card/Edit\nwait-for EditProfilePopup/Frame/Name\n"
        "tap EditProfilePopup/Frame/Name\nkey end\n";
    for (int i = 0; i < 30; ++i) script += "key backspace\n";
    return script + "type \"" + name + "\"\ntap EditProfilePopup/Frame/Confirm\n";
}

// Two installations through the game's own screens: one names itself and registers an e-mail,
// the other is refused that name, both appear on the boards, and the second moves to the e-mail
// account and finds the first one's progress.
TEST(GameAgainstServer, OneRegistersAndTheOtherLogsInToTheSameProgress) {
    TempFolder temp;
    ServerProcess server(temp / "data");
    ASSERT_TRUE(server.Running());
    const std::string start = std::string(kSkipTutorials) +
                              "save-set /progressData/bestLevel 12\n"
                              "restart\nwait-for HomeScreen 30\nwait 2\ntap HomeScreen/Profile\n"
                              "wait-for ProfilePopup/Frame/Card/Edit\n";
    const std::string one = start + "save-set /gold 4321\nsave-set /gameStatistic/enemyKill 900\n" +
                            Rename("Roadrunner") +
                            "wait 1\nexpect-not EditProfilePopup\n"
                            "tap ProfilePopup/Frame/Register\nwait-for BackendRegisterPopup/Frame/Register\n"
                            "tap BackendRegisterPopup/Frame/Email\ntype \"rider@example.com\"\n"
                            "tap BackendRegisterPopup/Frame/PassGroup/Password\ntype \"a long secret\"\n"
                            "tap BackendRegisterPopup/Frame/Register\n"
                            "wait-text \"Your e-mail is now linked to this account.\"\nwait 1\n"
                            "tap ProfilePopup/Frame/Close\nwait 1\n"
                            // Opening the board sends the player's own value to it.
                            "tap HomeScreen/Side/Ranks\nwait-text \"Roadrunner (you)\"\n"
                            "wait 1\ntap LeaderBoardPopup/Frame/Close\nwait 1\n";
    std::string out;
    ASSERT_EQ(Drive(temp.Path(), "one", one, temp / "one", server.Url(), &out), 0) << out;

    // The edit popup stays open after the refusal, so the second name goes into the same field.
    std::string two = start + "save-set /gameStatistic/enemyKill 1500\n" + Rename("roadRUNNER") +
                      "wait-text \"That name is taken. Try another one.\"\ntap EditProfilePopup/Frame/Name\nkey end\n";
    for (int i = 0; i < 30; ++i) two += "key backspace\n";
    two +=
        "type \"Mira_Two\"\ntap EditProfilePopup/Frame/Confirm\nwait 1\nexpect-not EditProfilePopup\n"
        "tap ProfilePopup/Frame/Close\nwait 1\n"
        "tap HomeScreen/Side/Ranks\nwait-text \"Mira_Two (you)\"\nexpect-text \"Roadrunner\"\n"
        "wait 1\ntap LeaderBoardPopup/Frame/Close\nwait 1\n";
    ASSERT_EQ(Drive(temp.Path(), "two", two, temp / "two", server.Url(), &out), 0) << out;

    const char* boardOnOne = R"drive(wait-for HomeScreen 30
wait 2
tap HomeScreen/Side/Ranks
wait-text "Roadrunner (you)"
expect-text "Mira_Two"
)drive";
    ASSERT_EQ(Drive(temp.Path(), "board", boardOnOne, temp / "one", server.Url(), &out), 0) << out;

    const char* moveTwo = R"(wait-for HomeScreen 30
pref set Email rider@example.com
restart
wait-for BackendLoginPopup/Frame/Login 30
tap BackendLoginPopup/Frame/PassGroup/Password
type "a long secret"
tap BackendLoginPopup/Frame/Login
wait-for ConfirmPopup/Frame/Ok
tap ConfirmPopup/Frame/Ok
wait-for HomeScreen 30
wait 2
expect-save /profile/displayName "\"Roadrunner\""
expect-save /gold 4321
restart
wait-for HomeScreen 30
expect-not BackendLoginPopup
expect-save /gold 4321
)";
    ASSERT_EQ(Drive(temp.Path(), "move", moveTwo, temp / "two", server.Url(), &out), 0) << out;

    // A forgotten password: the recovery mail is asked for (as the login popup's link does), the
    // code from it sets a new password, and the next start, refused with the old one, takes the new.
    httplib::Client http("127.0.0.1", server.Port());
    auto asked = http.Post("/v1/SendAccountRecoveryEmail",
                           backend::wire::Encode(backend::wire::RecoveryRequest{"rider@example.com", "tilvaro"}),
                           backend::wire::kContentType);
    ASSERT_TRUE(asked && asked->status == 200);
    const std::string code = OutboxCode(temp / "data" / "outbox");
    ASSERT_FALSE(code.empty());
    ASSERT_EQ(ServerProcess::Command({"reset-password", "--data", (temp / "data").string()}, code + "\nnew secret\n"),
              0);
    const char* reset = R"drive(wait-for BackendLoginPopup/Frame/Login 30
tap BackendLoginPopup/Frame/PassGroup/Password
type "new secret"
tap BackendLoginPopup/Frame/Login
wait-for ConfirmPopup/Frame/Ok
tap ConfirmPopup/Frame/Ok
wait-for HomeScreen 30
wait 2
expect-save /gold 4321
)drive";
    ASSERT_EQ(Drive(temp.Path(), "reset", reset, temp / "two", server.Url(), &out), 0) << out;
}

// The server's copy of an installation's save, read with the installation's own device login.
nlohmann::json CloudSave(int port, const std::filesystem::path& home) {
    std::ifstream idFile(home / "config" / "device-id");
    std::string device;
    std::getline(idFile, device);
    httplib::Client http("127.0.0.1", port);
    namespace wire = backend::wire;
    auto login =
        http.Post("/v1/LoginWithCustomId", wire::Encode(wire::CustomIdLogin{device, false}), wire::kContentType);
    backend::Login ticket;
    if (!login || wire::Decode(login->body, ticket)) return {};
    httplib::Headers auth{{wire::kTicketHeader, wire::kTicketScheme + ticket.loginTicket}};
    auto read = http.Post("/v1/GetUserData", auth, wire::Encode(wire::KeyList{{"UserData"}}), wire::kContentType);
    backend::Records records;
    if (!read || wire::Decode(read->body, records) || !records.count("UserData")) return {};
    return nlohmann::json::parse(records.at("UserData").value, nullptr, false);
}

// The server is killed while the game is away: the next start offers offline play, the player
// plays on, and once the server is back the progress made offline reaches it.
TEST(GameAgainstServer, AServerThatWentAwayLosesNothing) {
    TempFolder temp;
    const auto data = temp / "data";
    std::string out;
    {
        ServerProcess server(data);
        ASSERT_TRUE(server.Running());
        ASSERT_EQ(Drive(temp.Path(), "first", kSkipTutorials, temp / "one", server.Url(), &out), 0) << out;
        const std::string url = server.Url();
        server.Stop(SIGKILL);
        const char* offline = R"(wait-for OfflinePopup/Frame/Ok 30
tap OfflinePopup/Frame/Ok
wait-for HomeScreen 30
save-set /gold 4321
)";
        ASSERT_EQ(Drive(temp.Path(), "offline", offline, temp / "one", url, &out), 0) << out;
    }
    ServerProcess again(data);
    ASSERT_TRUE(again.Running());
    const char* back = R"(wait-for HomeScreen 30
wait 3
expect-save /gold 4321
)";
    ASSERT_EQ(Drive(temp.Path(), "back", back, temp / "one", again.Url(), &out), 0) << out;
    EXPECT_EQ(CloudSave(again.Port(), temp / "one").value("gold", -1), 4321);
}

}  // namespace
