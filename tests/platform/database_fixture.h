/*
 * Runs servers and their database clients together on one simulated clock. AddServer has to come
 * before AddClient, as a client joins the newest server. Nothing moves on its own: WaitUntil steps
 * every server and client frame by frame, and Await and Outcome use it to turn a task into its
 * result or failure code.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <list>

#include "loopback/loopback_network.h"
#include "platform/database.h"

namespace koz {

// The brackets make a bare value such as 5 a valid document, as Qt parses only arrays and objects
// at the top level. Malformed text gives an undefined value.
inline QJsonValue Json(const QByteArray& text) { return QJsonDocument::fromJson('[' + text + ']')[0]; }

// Database clients of one or more real servers, on simulated time. "admin" is the administrator.
class DatabaseWorld {
public:
    struct Client : QObject {
        Client(LoopbackServer& server, const QString& name, std::uint32_t seed)
            : network(server, seed), random(seed), db(network, LoopbackServer::Url(), random) {
            if (name.isEmpty()) return;
            const LoopbackServer::Session session = server.NewSession(name);
            id = session.user_id;
            db.SetSessionToken(session.token);
        }

        DatabaseReference Coin() { return db.Reference("userlist/" + id + "/coin"); }
        Task<Snapshot> Earn(qint64 amount, const QString& once = {}) {
            const auto add = [amount](const Snapshot& coin) { return coin.Integer().value_or(0) + amount; };
            return Coin().RunTransaction(this, add, once);
        }

        // The database is built from the network and the random generator, so both must be
        // declared before it.
        LoopbackNetwork network;
        QRandomGenerator random;
        Database db;
        QString id;
    };

    LoopbackServer& AddServer(const std::string& database = server::Config::kInMemory) {
        server::Config config = LoopbackServer::DefaultConfig();
        config.database = database;
        config.administrator = LoopbackServer::UserIdOf("admin").toStdString();
        return servers_.emplace_back(config);
    }

    // Joins the newest server; without a name, not signed in.
    Client& AddClient(const QString& name = {}) {
        return clients_.emplace_back(servers_.back(), name, clients_.size() + 1);
    }

    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 30) {
        constexpr double kFrame = 1.0 / 60;
        for (double time = 0; time < seconds && !done(); time += kFrame) {
            for (LoopbackServer& server : servers_) server.Step(kFrame);
            for (Client& client : clients_) client.db.Step(kFrame);
        }
        return done();
    }

    void Wait(double seconds) {
        WaitUntil([] { return false; }, seconds);
    }

    template <class T>
    Result<T> Await(const Task<T>& task) {
        if (!WaitUntil([&task] { return task.IsCompleted(); })) return {{}, Failure{"never-settled", ""}};
        return task.GetResult();
    }

    // The failure's code, or "ok".
    template <class T>
    std::string Outcome(const Task<T>& task) {
        const Result<T> result = Await(task);
        return result.Ok() ? "ok" : result.failure->code.toStdString();
    }

private:
    // Lists keep the references handed out valid as more are added, and clients are destroyed
    // before their servers.
    std::list<LoopbackServer> servers_;
    std::list<Client> clients_;
};

}  // namespace koz
