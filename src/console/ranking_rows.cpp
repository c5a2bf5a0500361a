#include "console/ranking_rows.h"

#include <cmath>

#include "services/db_paths.h"
#include "services/login_params.h"

namespace koz {
namespace {

constexpr int kLeaders = 100;
// The characters are well within one update's limit, however they encode.
constexpr int kUsersPerUpdate = 500;
constexpr qsizetype kUpdateCharacters = 100'000;

// A user record's fields, looked up once. A field that is not text reads as its JSON, as a snapshot's would.
class Record {
public:
    static constexpr double kExactDigits = 1e15;

    explicit Record(const Snapshot& user) : fields_(user.Value().toObject()) {}

    bool Has(const char* key) const { return !fields_.value(QLatin1StringView(key)).isUndefined(); }
    QString Text(const char* key) const {
        const QJsonValue field = fields_.value(QLatin1StringView(key));
        if (field.isString()) return field.toString();
        // Balances are whole numbers, which need no JSON text to be written.
        if (const double number = field.toDouble();
            number != 0 && std::abs(number) < kExactDigits && number == std::trunc(number)) {
            return QString::number(static_cast<qint64>(number));
        }
        return Snapshot({}, field).Text();
    }

    bool IsGuest() const { return Text(user_key::kName).contains(kGuestWord); }
    bool IsRankable() const {
        return Database::IsValidKey(Text(user_key::kUserId)) && Has(user_key::kName) && Has(user_key::kCoin);
    }

private:
    QJsonObject fields_;
};

// An account's ranking row. A row goes whole: the server stores it in a few statements, where each child on
// its own would cost several.
struct Row {
    Row(const QString& user_id, const Record& user, qint64 rank)
        : path(db::Path(db::kWorldRanking, user_id)),
          values{{user_key::kRank, rank}},
          characters(path.size()) {
        const auto copy = [&](const char* from, const char* to) {
            if (!user.Has(from)) return;
            const QString text = user.Text(from);
            values.insert(QLatin1StringView(to), text);
            characters += qsizetype(std::strlen(to)) + text.size();
        };
        for (const char* key : {user_key::kCoin, user_key::kUserId, user_key::kName, user_key::kFacebookId})
            copy(key, key);
        copy(user.Has(user_key::kPicture) ? user_key::kPicture : user_key::kFacebookId, user_key::kPicture);
    }

    QString path;
    QJsonObject values;
    qsizetype characters = 0;
};

// Consecutive rows, a few hundred at most, as one update each.
std::vector<EncodedUpdate> UpdatesOf(std::vector<Row>& rows) {
    std::ranges::sort(rows, {}, &Row::path);
    std::vector<EncodedUpdate> updates;
    for (auto next = rows.begin(); next != rows.end();) {
        QJsonObject values;
        qsizetype characters = 0;
        for (int taken = 0; next != rows.end() && taken < kUsersPerUpdate && characters < kUpdateCharacters;
             ++taken, ++next) {
            values.insert(next->path, std::exchange(next->values, {}));
            characters += next->characters;
        }
        updates.emplace_back(values);
    }
    return updates;
}

}  // namespace

// A record that cannot be ranked is passed over and gets no rank.
RankingRows MakeRankingRows(std::vector<Snapshot> windows, qint64 first_rank) {
    RankingRows made;
    std::vector<Row> rows;
    for (Snapshot& window : windows) {
        for (const Snapshot& seen : std::exchange(window, {}).Children()) {
            const Record user(seen);
            if (user.IsGuest()) {
                made.guests.push_back(seen);
            } else if (const QString user_id = user.Text(user_key::kUserId); user.IsRankable()) {
                const qint64 rank = first_rank + std::ssize(rows);
                rows.emplace_back(user_id, user, rank);
                if (rank <= kLeaders) made.leaders.append(user_id);
            } else {
                made.passed_over.push_back(seen);
            }
        }
    }
    made.ranked = std::ssize(rows);
    made.updates = UpdatesOf(rows);
    return made;
}

RankingRowsInMaking::RankingRowsInMaking(Engine& engine, std::vector<Snapshot> windows, qint64 first_rank)
    : state_(std::make_shared<State>(std::move(windows), first_rank)) {
    engine.RunAside([state = state_] {
        state->rows = MakeRankingRows(std::exchange(state->windows, {}), state->first_rank);
        state->ready.store(true, std::memory_order_release);
    });
}

}  // namespace koz
