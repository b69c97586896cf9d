/*
 * Checks the server as a host: which files it hands out, how it meets malformed requests, what it
 * stores, how it stops and starts, and when it refuses to start. Most tests speak to the fixture's
 * running server over HTTP, some replace it with one on changed options, and the last asks the
 * service directly. The data folder outlives a restart, so settings and tokens have to stay the
 * same.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "server/api/Routes.h"
#include "server/api/Service.h"
#include "support/ServerTest.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
using zephrun::server::Route;
using zephrun::server::routes;
using Hosting = ServerTest;

// Passes if the constructor throws a runtime_error whose message contains the reason, so the
// wording is checked along with the refusal.
void expectRefusal(const Server::Options& options, const std::string& reason) {
    EXPECT_THAT([&] { Server refused(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST_F(Hosting, ServesBundlesPagesAndTheTimeButNoOtherFile) {
    Player player = device();
    for (const char* address : {"bundleUrl", "bundleFallbackUrl"}) {
        EXPECT_EQ(player.http.send(player.setting(address) + "xp12").text, "bundle 12");
        // None of these names a bundle: one has a number without a bundle, and others try to leave
        // the folder, also with dots written as percent codes. Each must get the same 404.
        for (const char* name : {"xp16", "index.json", "xp1/../index.json", "../../data/keys.json", "xp%2e%2e"}) {
            EXPECT_EQ(player.http.send(player.setting(address) + name).status, 404) << name;
        }
    }
    for (const char* page : {"privacyUrl", "storeUrl", "makerUrl"})
        EXPECT_THAT(player.http.send(player.setting(page)).text, HasSubstr("<h1>"));
    EXPECT_EQ(player.http.send(player.settings["baseUrls"][1].asString() + Paths::GetCountry)["Time"], StartTime);
}

TEST_F(Hosting, EveryPathRefusesMalformedBodiesAndWrongKeys) {
    Player player = guest();
    for (const Route& route : routes()) {
        if (route.key == Route::Key::None) continue;
        const std::string url = player.settings["baseUrls"][1].asString() + route.path;
        // Without a body the request is no POST, which is refused before keys or fields matter.
        EXPECT_EQ(player.http.send(url).code(), 405) << route.path;
        EXPECT_EQ(player.post(route.path, {{"secretKey", "wrong"}}).code(), 403) << route.path;
        // Covers JSON that breaks off, JSON that is no object, and 5000 nested arrays, which a
        // parser without a limit on depth might not survive.
        for (const std::string& body : {std::string("{"), std::string("[]"), std::string(5000, '[')}) {
            EXPECT_EQ(player.http.send(url, body).code(), 400) << route.path;
        }
        // Whatever a bare body brings, it is no fault of the server.
        EXPECT_NE(player.post(route.path).status, 500) << route.path;
    }
}

TEST_F(Hosting, AnalyticsCountsAVisitsEventsAndKeepsNoSecret) {
    Player player = member("Ann");
    Json profile;
    // Takes profile by reference: it is null in the first report and holds the id from the reply
    // in the later ones. The token goes along on purpose, to see below that it is not stored.
    const auto report = [&](const char* path, const std::string& note = "") {
        return player.call("analyticsUrl", path,
                           {{"appId", 1},
                            {"secretKey", player.settings["analyticsSecretKey"]},
                            {"userId", profile},
                            {"android_notificaion_id", player.token},
                            {"note", note}});
    };
    profile = report(Paths::CreateAnalyticsProfile)["userId"];
    report(Paths::FireEvent);
    EXPECT_TRUE(report(Paths::CloseSession).ok());
    EXPECT_EQ(report(Paths::ReadSession)["isOpen"], false);
    EXPECT_TRUE(report(Paths::UpdateAnalyticsProfile).ok());
    report(Paths::FireEvent);
    EXPECT_EQ(report(Paths::FireEvent, std::string(5000, 'x')).code(), 413);
    // Three events were sent after the update or before it, but one belongs to the closed visit
    // and one was refused as too long, which leaves 1.
    EXPECT_EQ(report(Paths::ReadSession)["events"], 1);
    EXPECT_TRUE(player.http.send(player.setting("analyticsUrl") + Paths::UpdateGeneralParameters, "{}").ok());

    // The database is read as a plain file, so the server has to finish with it first.
    server.reset();
    const std::string stored = platform::readFile(site.folder / "data/zephrun.db").value();
    // The first 10 characters of the cookie are its name and the equals sign; only the value
    // behind them is secret.
    for (const std::string& secret : {player.token, player.accessToken, player.http.cookie.substr(10),
                                      player.setting("analyticsSecretKey"), std::string("open sesame")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
    using std::filesystem::perms;
    for (const char* file : {"data/keys.json", "data/zephrun.db"}) {
        // Both files hold data that other accounts on the machine must not read.
        EXPECT_EQ(std::filesystem::status(site.folder / file).permissions(), perms::owner_read | perms::owner_write)
            << file;
    }
}

TEST_F(Hosting, StopsPromptlyWithAWaitingListenerAndComesBackTheSame) {
    Player player = guest();
    auto waiting = std::async(std::launch::async, [&] { return player.poll(0, 25); });
    waiting.wait_for(200ms);
    const auto before = std::chrono::steady_clock::now();
    restart();
    // The open poll would last up to 25 seconds, so a restart in under 5 shows that stopping wakes
    // the listener.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    waiting.wait_for(100ms);
    // Keys and addresses must be the same, or games that already have their settings would lose
    // the server.
    EXPECT_EQ(server->clientSettings(), player.settings);
    Player again = device();
    EXPECT_EQ(again.call("pushUrl", Paths::PushToken, {{"token", player.token}})["token"], player.token);
    // The future waits in its destructor for the poll to end, so the server goes first and cannot
    // hold the poll open.
    server.reset();
}

TEST_F(Hosting, SaysWhyItCannotStart) {
    // The fixture's server is running on this data folder, and a second one must not share it.
    expectRefusal(site.options(), "another server");
    const TestSite other;
    // Starts from fresh options each time, so each refusal has just one cause.
    const auto changed = [&](auto change) {
        Server::Options options = other.options();
        change(options);
        return options;
    };
    const std::string address = server->clientSettings()["linkHost"].asString();
    const std::string port = address.substr(address.find(':') + 1);
    expectRefusal(changed([&](auto& options) { options.port = std::stoi(port); }), "cannot listen");
    expectRefusal(changed([](auto& options) { options.host = "0.0.0.0"; }), "needs a certificate");
    expectRefusal(changed([](auto& options) { options.assetFolder = "/nowhere"; }), "cannot read /nowhere");
    // A bundle exists and can be read but holds no certificate, so it is the content that is
    // refused.
    expectRefusal(
        changed([&](auto& options) { options.certificate = options.key = other.folder / "assets/bundles/xp1"; }),
        "certificate");
    // Covers an unknown name, a number where text belongs, starting coins that fall short of the
    // tutorial, and broken JSON.
    for (const auto& [overrides, reason] :
         {std::pair{R"({"config":{"Maintenance":true}})", "\"Maintenance\" is no setting"},
          {R"({"config":{"Version":2}})", "\"Version\" has the wrong type"},
          {R"({"newPlayer":{"coins":5}})", "tutorial"},
          {"{", "no JSON"}}) {
        other.tune(overrides);
        expectRefusal(other.options(), reason);
    }

    // Its last port being taken is no reason.
    other.tune("{}");
    // The remembered port belongs to the fixture's server. Unlike a port set in the options, it is
    // only a preference, so the start goes on without it.
    platform::writeFile(other.folder / "data/port", port);
    EXPECT_NO_THROW(Server{other.options()});
}

TEST_F(Hosting, SpeaksHttpsAndHandsOutOnlyTheCertificate) {
    server.reset();
    const std::string pem = site.folder / "both.pem";
    // Puts the key and the certificate into one file, which makes the check below meaningful: the
    // server has to pick out the certificate. The alternative name must match the address used, as
    // the client verifies it.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout - 2>/dev/null >" +
        pem;
    ASSERT_EQ(std::system(command.c_str()), 0);
    Server::Options options = site.options();
    options.certificate = options.key = pem;
    server.emplace(options);

    Player player = device();
    EXPECT_THAT(player.setting("certificate"), testing::Not(HasSubstr("PRIVATE")));
    // The certificate is signed by itself, so the client accepts it only when told to trust it.
    player.http.trustedFile = site.folder / "trusted.pem";
    platform::writeFile(player.http.trustedFile, player.setting("certificate"));
    EXPECT_TRUE(player.setting("pushUrl").starts_with("https://"));
    EXPECT_TRUE(player.start().ok());
}

// Calls the service without a listening server in front of it. An empty path must end as NotFound
// too.
TEST(Service, AnswersWithoutASocket) {
    const TestSite site;
    zephrun::server::Service service(site.folder / "data", site.folder / "assets", "http://here/", 1);
    EXPECT_EQ(service.handle({"GET", "/Zephrun/xp2"}).body, "bundle 2");
    EXPECT_EQ(service.handle({"GET", ""}).status, zephrun::server::Status::NotFound);
}

}  // namespace
}  // namespace server_test
