/*
 * Checks the plain web addresses that the game and outside callers use: the update check, the log
 * upload and the paged import. Each test sets the config, asks for a path and compares the status,
 * the JSON or the file left in the data folder. The backend starts at the first request, so a
 * config change made after that needs another Start to count.
 */
#include <gmock/gmock.h>

#include "server/web_fixture.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using testing::HasSubstr;
using WebServiceTest = WebFixture;

// The minimum itself is new enough: 1000 is below 1001 and must update, 1001 need not. A version
// that is no number is a bad request, not an old version.
TEST_F(WebServiceTest, OnlyOlderVersionsMustUpdate) {
    config.minimum_version = 1001;
    config.update_link = "https://store.example/koz";
    EXPECT_EQ(GetJson("/frcupdate2.php?version=1000&type=android"),
              (json::object{
                  {"Link", config.update_link}, {"IsUpdate", "true"}, {"SecurityCode", config.update_code}}));
    EXPECT_EQ(GetJson("/frcupdate2.php?version=1001&type=android")["IsUpdate"], "false");
    EXPECT_EQ(Get("/frcupdate2.php?version=new").status, http_status::kBadRequest);
}

TEST_F(WebServiceTest, KeepsASignedLogWhoseBase64ArrivesUnescaped) {
    // Two hashes cover the record. GameCount hashes the user, KeyTwo, the log tag and the signing
    // code; the two adjacent literals join into "u1712349998" before the rest is added. Key hashes
    // the user, the signing code and "Logs".
    const json::object record{{"UserId", "u1"},
                              {"Proccess", "Logs"},
                              {"Value", "bağlantı ??? >>>\nkoptu"},
                              {"RoomName", "oda"},
                              {"GameCount", Md5("u1"
                                                "712349998" +
                                                config.log_tag + config.signing_code)},
                              {"Key", Md5("u1" + config.signing_code + "Logs")},
                              {"KeyTwo", "712349998"}};
    const auto target = [](const json::object& sent) {
        return "/cron/logs?content=" + EncodeBase64(serialize(sent), Base64Kind::Standard) + "&type=android";
    };
    // Makes sure that the sample really holds both characters that suffer in an unescaped query.
    // The search starts at the first equals sign because the path has slashes of its own.
    ASSERT_THAT(target(record).substr(target(record).find('=')),
                testing::AllOf(HasSubstr("+"), HasSubstr("/")));

    // One field is spoiled at a time, so each must be checked by itself. UserId enters both
    // hashes, KeyTwo only GameCount.
    for (const char* field : {"UserId", "Key", "KeyTwo", "GameCount"}) {
        json::object forged = record;
        forged[field] = "0";
        EXPECT_EQ(GetJson(target(forged))["Result"], false) << field;
    }
    EXPECT_EQ(Get("/cron/logs?content=!!").status, http_status::kBadRequest);
    EXPECT_EQ(GetJson(target(record))["Result"], true);
    // The whole file must parse as one JSON value, which also shows that the forged uploads above
    // left nothing in it.
    EXPECT_EQ(json::parse(ReadFile(WebService::kLogFile)).at("log"), record.at("Value"));

    std::filesystem::remove(folder / WebService::kLogFile);
    // A folder in the place of the log file makes it impossible to open for writing, which forces
    // the storage failure.
    std::filesystem::create_directory(folder / WebService::kLogFile);
    EXPECT_EQ(GetJson(target(record))["Result"], false) << "the game must keep a log that was not stored";
}

// A log upload costs a file write: each address has its own allowance, which fills again over a minute.
TEST_F(WebServiceTest, LimitsLogUploadsByAddress) {
    // At two a minute, one request comes back every 30 seconds. The uploads carry broken content
    // on purpose: a bad request still uses up the allowance, and the status tells it apart from a
    // refusal by the limit.
    config.requests_per_minute = 2;
    const auto upload = [&](const std::string& address) {
        return Ask({.method = "GET", .target = "/cron/logs?content=!!", .address = address}).status;
    };
    EXPECT_EQ(upload("127.0.0.2"), http_status::kBadRequest);
    EXPECT_EQ(upload("127.0.0.2"), http_status::kBadRequest);
    EXPECT_EQ(upload("127.0.0.2"), http_status::kTooManyRequests);
    EXPECT_EQ(upload("127.0.0.3"), http_status::kBadRequest) << "another address has its own allowance";
    clock.Advance(30 * kSecond);
    EXPECT_EQ(upload("127.0.0.2"), http_status::kBadRequest) << "half a minute gives one back";
    EXPECT_EQ(upload("127.0.0.2"), http_status::kTooManyRequests);
    clock.Advance(120 * kSecond);
    EXPECT_EQ(upload("127.0.0.2"), http_status::kBadRequest);
    EXPECT_EQ(upload("127.0.0.2"), http_status::kBadRequest) << "a quiet address starts full";
}

TEST_F(WebServiceTest, ImportsComeInPagesAndNeedTheCode) {
    json::array users;
    // One user more than a page holds, so page 1 has 100, page 2 only id 101, and page 3 is empty.
    for (int id = 1; id <= 101; ++id) users.push_back(json::object{{"id", id}, {"user_code", "00000"}});
    config.import_file =
        WriteFile("import.json",
                  serialize(json::object{{"users", users}, {"ranking", json::parse(R"([{"name":"Ada"}])")}}));
    // No code is configured yet, and an empty code in the path must not count as a match.
    EXPECT_EQ(Get("/cron/importmyusers/start/1/code/").status, http_status::kForbidden);
    config.import_code = "open-sesame";
    Start();

    const auto users_page = [](const std::string& page) {
        return "/cron/importmyusers/start/" + page + "/code/open-sesame";
    };
    EXPECT_EQ(GetJson(users_page("1"))["UserList"].as_array().size(), 100u);
    // Numbers come out as strings, and fields that the import file lacks come out as empty
    // strings.
    EXPECT_EQ(
        GetJson(users_page("2"))["UserList"],
        json::parse(R"([{"user_code":"00000","coin":"","id":"101","device_id":"","rank":"","name":""}])"));
    EXPECT_EQ(Get(users_page("3")).body, "");
    // The largest signed 64-bit number: multiplying it by the page size would overflow, yet the
    // answer must be an empty page like any other past the end.
    EXPECT_EQ(Get(users_page("9223372036854775807")).body, "");
    EXPECT_EQ(Get(users_page("0")).status, http_status::kBadRequest);
    EXPECT_THAT(Get("/cron/importmyranking/start/1/code/open-sesame").body, HasSubstr("Ada"));
    EXPECT_EQ(Get("/cron/importmyranking/start/1/code/open-sesamE").status, http_status::kForbidden);

    // A user that is not an object stops the start itself, so a broken import file is noticed
    // before any request.
    WriteFile("import.json", R"({"users": [1]})");
    EXPECT_THROW(Start(), std::runtime_error);
}

}  // namespace
}  // namespace koz::server
