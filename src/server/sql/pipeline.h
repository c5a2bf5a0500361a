#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

using PGconn = struct pg_conn;

namespace koz::server {

// Statements for PostgreSQL sent together and answered together, at the price of one round trip. Each runs
// as though it had been sent alone once those before it had been answered: it sees what they did. None runs
// after one that has failed.
class Pipeline {
public:
    struct Statement {
        std::string text;  // With `?` for each parameter.
        std::vector<std::optional<std::string>> parameters;
        bool may_fail = false;  // Its failure is no failure of the whole.
    };
    struct Result {
        std::vector<std::vector<std::string>> rows;  // Every column as text, NULL as "".
        std::int64_t changed = 0;
    };
    using RowsHandler = std::function<void(std::vector<std::vector<std::string>>& rows)>;

    // Throws `SqlError` with the first failure of a statement that may not fail, once all are answered.
    std::vector<Result> Run(PGconn* connection, std::span<const Statement> statements);

private:
    void Send(PGconn* connection, const Statement& statement, std::vector<bool>& is_preparation);
    static bool Answer(PGconn* connection, Result& result, std::optional<std::string>& failed);

    std::unordered_map<std::string, std::string> names_;  // Of the prepared statements, by text.
};

}  // namespace koz::server
