/*
 * Writes a batch of statements to PostgreSQL through libpq's pipeline mode before reading any
 * answer. `Run` has `Send` queue each statement, preceded by a preparation if its text is new, and
 * then reads the answers back in the same order with `Answer`. The list `is_preparation` matches
 * answers to statements, while `names_` lasts from one run to the next and so must describe the
 * same connection.
 */
#include "server/sql/pipeline.h"

#include <libpq-fe.h>

#include "server/sql/sql.h"

namespace koz::server {
namespace {

// libpq's text, or a general one: the first line only, which holds no parameter.
std::string FirstLineOf(const char* message, std::string_view otherwise) {
    std::string text = message && *message ? message : std::string(otherwise);
    return text.substr(0, text.find('\n'));
}

struct ResultGuard {
    ~ResultGuard() { PQclear(result); }
    PGresult* result;
};

}  // namespace

// Reads one statement's answer, up to the null that ends it. False when the connection is lost.
bool Pipeline::Answer(PGconn* connection, Result& result, std::optional<std::string>& failed) {
    while (PGresult* raw = PQgetResult(connection)) {
        const ResultGuard guard{raw};
        switch (PQresultStatus(raw)) {
            case PGRES_TUPLES_OK:
                for (int row = 0; row < PQntuples(raw); ++row) {
                    auto& values = result.rows.emplace_back();
                    for (int column = 0; column < PQnfields(raw); ++column)
                        values.emplace_back(PQgetvalue(raw, row, column));
                }
                break;
            case PGRES_COMMAND_OK:
                // The count is empty for a command that affects no rows, such as BEGIN, and
                // `stoll` would throw on that.
                result.changed = *PQcmdTuples(raw) ? std::stoll(PQcmdTuples(raw)) : 0;
                break;
            default: failed = failed.value_or(FirstLineOf(PQresultErrorMessage(raw), "a statement failed"));
        }
    }
    return PQstatus(connection) == CONNECTION_OK;
}

void Pipeline::Send(PGconn* connection, const Statement& statement, std::vector<bool>& is_preparation) {
    const int count = static_cast<int>(statement.parameters.size());
    // Names count up from koz_0: with three texts known, the next is koz_3. They stay unique
    // because a failed preparation is forgotten, and the ones after it in the batch are skipped
    // and forgotten too.
    auto [name, added] = names_.try_emplace(statement.text, "koz_" + std::to_string(names_.size()));
    if (added) {
        if (!PQsendPrepare(connection, name->second.c_str(), NumberPlaceholders(statement.text, "$").c_str(),
                           count, nullptr)) {
            names_.erase(name);
            throw SqlError(FirstLineOf(PQerrorMessage(connection), "a statement cannot be sent"));
        }
        is_preparation.push_back(true);
    }
    std::vector<const char*> values;
    for (const auto& parameter : statement.parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    if (!PQsendQueryPrepared(connection, name->second.c_str(), count, values.data(), nullptr, nullptr, 0)) {
        throw SqlError(FirstLineOf(PQerrorMessage(connection), "a statement cannot be sent"));
    }
    is_preparation.push_back(false);
}

// One sync ends them all, so that the database answers them at once. After a failure it skips the rest, as
// it would refuse them within the transaction anyway.
std::vector<Pipeline::Result> Pipeline::Run(PGconn* connection, std::span<const Statement> statements) {
    if (!PQenterPipelineMode(connection))
        throw SqlError(FirstLineOf(PQerrorMessage(connection), "the database is busy"));
    std::vector<bool> is_preparation;
    std::optional<std::string> failure;
    try {
        for (const Statement& statement : statements) Send(connection, statement, is_preparation);
    } catch (const SqlError& error) {
        // The statements already queued still have answers to read, so go on to the sync.
        failure = error.what();
    }
    const bool synced = PQpipelineSync(connection);
    if (!synced) failure = failure.value_or("the database cannot be reached");

    std::vector<Result> results;
    std::size_t statement = 0;
    // For a new text sent twice the list is true, false, false: one preparation and two results.
    // `statement` moves on only at false, so at a preparation it is the index of the statement
    // that needed it.
    for (const bool preparation : synced ? is_preparation : std::vector<bool>()) {
        std::optional<std::string> failed;
        Result result;
        if (!Answer(connection, result, failed)) {
            failure = failure.value_or("the connection to the database is lost");
            break;
        }
        if (preparation) {
            if (failed) names_.erase(statements[statement].text);
        } else {
            // The database skips what follows even so, and those skipped fail in turn unless they
            // may fail as well.
            if (failed && statements[statement].may_fail) failed.reset();
            results.push_back(std::move(result));
            ++statement;
        }
        if (failed && !failure) failure = failed;
    }
    // The sync has a result of its own, and libpq refuses to leave pipeline mode while results are
    // unread.
    if (PGresult* sync = synced ? PQgetResult(connection) : nullptr) {
        if (PQresultStatus(sync) != PGRES_PIPELINE_SYNC)
            failure = failure.value_or("the database is out of step");
        PQclear(sync);
    }
    PQexitPipelineMode(connection);
    if (failure) throw SqlError(*failure);
    return results;
}

}  // namespace koz::server
