/*
 * Answers the game's web requests from the configuration, from two lists parsed out of the import
 * file at construction, and from a log file on disk. Request handlers are const and the lists keep
 * their contents after construction, so the log file is the only thing a request changes. An
 * upload goes from Base64 to a JSON object, is checked by IsSigned, and only then reaches
 * AppendLog. Both imports share ImportPage, which checks the access code before it looks at the
 * page number.
 */
#include "server/web/web_service.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/accounts/secrets.h"
#include "server/frame.h"
#include "server/web/responses.h"
#include "server/web/web_address.h"

namespace koz::server {
namespace {

namespace json = boost::json;

// Handed to DecodeFrame as the limit for the text after Base64 decoding, so 65536 bytes of JSON
// may arrive as a request about a third longer.
constexpr std::size_t kMaxLogRecordBytes = 64 * 1024;
// This word is compared, hashed into both the check of Key and the answer's Proccess field, so a
// change here makes records signed with the old word fail.
constexpr auto kLogProcess = "Logs";
constexpr std::array kImportFields = {"user_code", "coin", "id", "device_id", "rank", "name"};
constexpr HttpRefusal kWrongCode{http_status::kForbidden, "wrong-code", "The access code is wrong."};

// A field that TextField does not yield reads as an empty string, so callers cannot tell it from
// one that is present and empty.
std::string Text(const json::object& record, std::string_view key) {
    return std::string(TextField(record, key).value_or(""));
}

// The game reads every field as text, so the file's integers are sent as text too.
json::array ImportRows(const json::object& file, std::string_view list) {
    json::array rows;
    // A list that is absent gives no rows, whereas one that is present but malformed throws, and
    // through the constructor keeps the service from being built.
    if (!file.contains(list)) return rows;
    const json::array* entries = ArrayField(file, list);
    // All entries are checked before the loop, because get_object() there requires that the value
    // is an object.
    if (!entries || !std::ranges::all_of(*entries, &json::value::is_object)) {
        throw std::runtime_error("\"" + std::string(list) + "\" in the import file is not a list of objects");
    }
    for (const json::value& entry : *entries) {
        json::object row;
        for (const char* field : kImportFields) {
            const auto number = IntegerField(entry.get_object(), field);
            // A rank of 7 becomes "7" and a text stays as it is. Anything else becomes "", so a
            // row always carries all six keys, and keys outside kImportFields are dropped.
            row[field] = number ? std::to_string(*number) : Text(entry.get_object(), field);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Only references to the configuration and the clock are kept, so both must outlive the service.
// Without an import file both lists stay empty, and page 1 is then already past the end.
WebService::WebService(const Config& config, const Clock& clock) : config_(config), clock_(clock) {
    if (config.import_file.empty()) return;
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, which is no JSON object, so it ends in
    // the same exception as a malformed file. The limit passed below is the text's own size, so
    // the import is not held to kMaxLogRecordBytes.
    text << std::ifstream(config.import_file).rdbuf();
    const auto file = DecodeFrame(text.view(), text.view().size());
    if (!file) throw std::runtime_error("cannot read " + config.import_file + " as a JSON object");
    users_ = ImportRows(*file, "users");
    ranking_ = ImportRows(*file, "ranking");
}

HttpResponse WebService::CheckUpdate(std::string_view version) const {
    // The comparison is strict: with a minimum_version of 12, "11" is told "true" and "12" is told
    // "false". A version that is no number is a bad request.
    const auto number = ParseInteger(version);
    if (!number) return kBadRequest.Response();
    return JsonResponse({{"Link", config_.update_link},
                         {"IsUpdate", *number < config_.minimum_version ? "true" : "false"},
                         {"SecurityCode", config_.update_code}});
}

// A record that cannot be decoded is a bad request, but one that decodes and fails the signature
// or the write still gets the normal answer, with Result false.
HttpResponse WebService::UploadLog(std::string_view content, std::string_view device_type) const {
    const auto text = DecodeBase64(content, Base64Kind::Standard);
    const auto record = text ? DecodeFrame(*text, kMaxLogRecordBytes) : std::nullopt;
    if (!record) return kBadRequest.Response();
    // The time comes from the server's clock, not from the record. Serialising escapes line breaks
    // inside the values, so an entry stays on one line of the log.
    const json::object entry{
        {"time", clock_.Now()},
        {"user", Text(*record, "UserId")},
        {"room", Text(*record, "RoomName")},
        {"type", device_type == "android" || device_type == "ios" ? device_type : "other"},
        {"log", Text(*record, "Value")}};
    // The order matters: the signature is tested first, so an unsigned record never reaches the
    // file.
    const bool kept = IsSigned(*record) && AppendLog(json::serialize(entry));
    return JsonResponse({{"UserId", Text(*record, "UserId")}, {"Proccess", kLogProcess}, {"Result", kept}});
}

HttpResponse WebService::ImportUsers(std::string_view page, std::string_view code) const {
    return ImportPage(users_, page, code);
}

HttpResponse WebService::ImportRanking(std::string_view page, std::string_view code) const {
    return ImportPage(ranking_, page, code);
}

// Rebuilds both hashes from the record and the configured code. For user "7", code "abc", KeyTwo
// "k" and log_tag "t", Key must be the hash of "7abcLogs" and GameCount that of "7ktabc". The
// order of the joined parts is part of the format.
bool WebService::IsSigned(const json::object& record) const {
    const std::string user = Text(record, "UserId");
    const std::string& code = config_.signing_code;
    return Text(record, "Proccess") == kLogProcess &&
           SecretsEqual(Text(record, "Key"), Md5(user + code + kLogProcess)) &&
           SecretsEqual(Text(record, "GameCount"),
                        Md5(user + Text(record, "KeyTwo") + config_.log_tag + code));
}

// Anyone with the game can upload, so the logs never take more than two files' room.
bool WebService::AppendLog(const std::string& line) const {
    // With no data directory nothing is written, yet the record counts as kept.
    if (config_.data.empty()) return true;
    const std::filesystem::path path = std::filesystem::path(config_.data) / kLogFile;
    std::error_code error;
    std::filesystem::create_directories(config_.data, error);
    // The size is tested before the write, so a file of exactly 16777216 bytes still takes one
    // more line and is moved on the next call. The rename replaces an earlier ".old". On the first
    // upload there is no file, error is set and the move is skipped.
    if (const auto size = std::filesystem::file_size(path, error); !error && size > kMaxLogFileBytes) {
        std::filesystem::rename(path, path.string() + ".old", error);
    }
    std::ofstream file(path, std::ios::app);
    // std::endl flushes, so good() also reports a failed write. A file that did not open gives
    // false as well.
    return (file << line << std::endl).good();
}

// An empty answer tells the console that the list has ended.
HttpResponse WebService::ImportPage(const json::array& rows, std::string_view page,
                                    std::string_view code) const {
    // An empty import_code turns the imports off, since the first test then refuses whatever code
    // is sent.
    if (config_.import_code.empty() || !SecretsEqual(code, config_.import_code)) return kWrongCode.Response();
    const std::int64_t number = ParseInteger(page).value_or(0);
    if (number < 1) return kBadRequest.Response();
    // Rounds up: 250 rows make (250 + 99) / 100 = 3 pages, and no rows make 0.
    const std::size_t pages = (rows.size() + kImportPageRows - 1) / kImportPageRows;
    // cmp_greater compares the signed page with the unsigned count correctly. Passing this test
    // also bounds the page, so the multiplication below cannot overflow.
    if (std::cmp_greater(number, pages)) return {};
    const std::size_t first = (number - 1) * kImportPageRows;
    // The last page may be short: page 3 of 250 rows runs from 200 up to, but not including, 250.
    const std::size_t last = std::min(rows.size(), first + kImportPageRows);
    return JsonResponse({{"UserList", json::array(rows.begin() + first, rows.begin() + last)}});
}

}  // namespace koz::server
