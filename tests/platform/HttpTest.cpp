/*
 * Fetches addresses through the HTTP client and checks which ones it refuses and with what words.
 * Transfers run in lockstep, so a reply arrives within a poll that the test makes itself and no
 * test has to wait. The certificate test runs a real server on this machine and fetches the same
 * page before and after its certificate is trusted.
 */
#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include "platform/data/Files.h"
#include "platform/storage/Folders.h"
#include "server/Server.h"
#include "support/TempFolder.h"

using namespace platform;
using zephrun::server::Server;

namespace {

Transfer fetch(HttpMessage message) {
    // In lockstep even a refusal is reported by the poll and not by the constructor, which the two
    // checks around it hold to.
    Http::setLockstep(true);
    Transfer transfer(std::move(message));
    EXPECT_FALSE(transfer.done());
    Http::poll();
    EXPECT_TRUE(transfer.done());
    return transfer;
}

TEST(Http, RefusesOtherSchemesAndPlainHttpBeyondThisMachine) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1", ""}) {
        EXPECT_EQ(fetch({.url = url}).error(), "The address is no web address") << url;
    }
    // These hosts merely look local: the second starts with the loopback address, and in the third
    // localhost is a user name before the real host.
    for (const char* url :
         {"http://zephrun.invalid/", "http://127.0.0.1.invalid/", "http://localhost@zephrun.invalid/"}) {
        EXPECT_EQ(fetch({.url = url}).error(), "Plain http is for this machine only") << url;
    }
}

TEST(Http, ASelfSignedCertificateIsRefusedUntilTheSettingsVouchForIt) {
    const support::TempFolder folder;
    const std::string certificate = folder / "cert.pem", key = folder / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Server server(
        {.dataFolder = folder / "server", .assetFolder = Resources::folder(), .certificate = certificate, .key = key});
    const std::string page = server.clientSettings()["privacyUrl"].asString();

    // This has to come before the certificate is trusted, since the trust is given to the client
    // as a whole and not to one transfer.
    EXPECT_TRUE(fetch({.url = page}).networkError());
    Http::trustCertificate(*readFile(certificate));
    const Transfer trusted = fetch({.url = page});
    EXPECT_EQ(trusted.status(), 200) << trusted.error();
    EXPECT_TRUE(trusted.header("content-type").starts_with("text/html"));
    EXPECT_EQ(fetch({.url = page, .maxReplyBytes = 10}).error(), "The reply is too long");
}

}  // namespace
