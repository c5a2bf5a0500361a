/*
 * Checks which addresses and answers the HTTP client accepts and which error code each refusal
 * gives. Both tests walk a table whose rows end in the expected code, with an empty one for
 * success. The first builds its own client for each row, to vary the limits, and steps it by hand;
 * the second replaces a page with a fixed answer and asks through the platform's client, which the
 * fixture's driver steps.
 */
#include "platform/platform_fixture.h"

namespace koz {
namespace {

using HttpClientTest = PlatformFixture;

TEST_F(HttpClientTest, FetchesOnlyBoundedPicturesFromWebAddresses) {
    const QString site = platform->Settings.server;
    const QString picture = site + "/900000000000001/picture?width=64&height=64";
    // The first two rows fix the edge of the side limit: a picture of 64 by 64 passes at 64 and
    // fails at 63.
    const struct {
        QString address;
        HttpLimits limits;
        QString error;
    } cases[] = {
        {picture, {.max_picture_side = 64}, ""},
        {picture, {.max_picture_side = 63}, http_error::kBadAnswer},
        {picture, {.max_bytes = 100}, network_failure::kTooLarge},
        {picture, {.timeout_seconds = 0.001}, network_failure::kTimeout},
        {site + "/frcupdate2.php?version=1", {}, http_error::kBadAnswer},
        {"file://127.0.0.1/etc/passwd", {}, http_error::kBadAddress},
        {"http:///900000000000001/picture", {}, http_error::kBadAddress},
        {"G-900000000000000000001", {}, http_error::kBadAddress},
        {"", {}, http_error::kBadAddress},
    };
    for (const auto& [address, limits, error] : cases) {
        // The driver steps the platform and not this client, so the wait below must step it or the
        // task would never complete.
        HttpClient http(network, limits);
        const auto task = http.GetImage(address);
        EXPECT_FALSE(task.IsCompleted()) << "answers come in a step";
        driver.WaitUntil([&] {
            http.Step(Driver::kFrame);
            return task.IsCompleted();
        });
        EXPECT_EQ(ErrorOf(task), error) << address.toStdString();
    }
}

// Only a success gives its body; any other answer fails with the server's code, if it gives one.
TEST_F(HttpClientTest, AnAnswerCountsOnlyWithASuccessStatus) {
    const struct {
        int status;
        QByteArray body;
        QString error;
    } cases[] = {
        {200, "fine", ""},
        {204, "", ""},
        {302, "moved", http_error::kStatus},
        {404, "<html>not here</html>", http_error::kStatus},
        {503, R"({"error": "busy", "message": "Later."})", "busy"},
    };
    for (const auto& [status, body, error] : cases) {
        Serve("/page", body, status);
        const auto page = platform->Http.GetText(platform->Settings.server + "/page");
        EXPECT_EQ(ErrorOf(page), error) << status;
        EXPECT_EQ(Await(page).value, error.isEmpty() ? QString::fromUtf8(body) : QString()) << status;
    }
}

}  // namespace
}  // namespace koz
