#pragma once

#include <boost/json/array.hpp>
#include <string>
#include <string_view>

#include "server/clock.h"
#include "server/config.h"
#include "server/http.h"

namespace koz::server {

// The game's own web pages: the forced-update check, the log upload and the two imports.
class WebService {
public:
    static constexpr std::size_t kImportPageRows = 100;
    static constexpr std::uintmax_t kMaxLogFileBytes = 16 * 1024 * 1024;
    static constexpr auto kLogFile = "client-logs.jsonl";

    // Reads the import file. Throws `std::exception` with one line for the operator.
    WebService(const Config& config, const Clock& clock);

    HttpResponse CheckUpdate(std::string_view version) const;
    // Writes to a file, so it belongs on the database executor.
    HttpResponse UploadLog(std::string_view content, std::string_view device_type) const;
    HttpResponse ImportUsers(std::string_view page, std::string_view code) const;
    HttpResponse ImportRanking(std::string_view page, std::string_view code) const;

private:
    bool IsSigned(const boost::json::object& record) const;
    bool AppendLog(const std::string& line) const;
    HttpResponse ImportPage(const boost::json::array& rows, std::string_view page,
                            std::string_view code) const;

    const Config& config_;
    const Clock& clock_;
    boost::json::array users_;
    boost::json::array ranking_;
};

}  // namespace koz::server
