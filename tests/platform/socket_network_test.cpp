/*
 * Exercises the network, room and database clients over real loopback sockets, some tests against
 * a koz-server process and others against small servers set up in the test. Start and StartWithTls
 * also create the network, so they come before the helpers that use it; the remaining tests create
 * their own. Until turns the event loop and steps the clients, so helpers poll inside its
 * condition instead of blocking.
 */
#include "platform/socket_network.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <csignal>
#include <list>

#include "platform/database.h"
#include "platform/room_client.h"
#include "process/server_process.h"

namespace koz {
namespace {

// The real clients against the real koz-server, on real time.
class Sockets : public testing::Test {
protected:
    void Start(const std::string& settings = {}, const QString& ca_file = {}) {
        server.emplace(folder.Path(), ServerProcess::kCheapAccounts + settings);
        url = QString::fromStdString(server->Url());
        network.emplace(ca_file);
    }

    void StartWithTls() {
        const QString certificate = QString::fromStdString(folder.Path() / "certificate.pem");
        const QString key = QString::fromStdString(folder.Path() / "key.pem");
        QProcess openssl;
        // The fixed arguments are split at spaces, so none may contain one. The two paths are
        // appended as separate items and stay whole whatever the folder is called.
        openssl.start("openssl",
                      QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
                              "-subj /CN=koz -addext subjectAltName=IP:127.0.0.1")
                              .split(' ') +
                          QStringList{"-keyout", key, "-out", certificate});
        openssl.waitForFinished();
        // The certificate is self-signed, so one file serves both as the server's certificate and
        // as the authority the client trusts.
        Start(QString("tls.certificate = %1\ntls.key = %2\n").arg(certificate, key).toStdString(),
              certificate);
    }

    // Gives up after 30 seconds, or as soon as the test has recorded a failure, so that one failed
    // expectation does not make the later waits run to their limit.
    bool Until(const std::function<bool()>& done) {
        QElapsedTimer total;
        total.start();
        for (qint64 stepped = 0; !done();) {
            if (total.hasExpired(30'000) || HasFailure()) return false;
            QEventLoop loop;
            QTimer::singleShot(1, &loop, &QEventLoop::quit);
            loop.exec();
            // A turn may outlast its 1 ms timer, so the clients get the time that really passed:
            // with 7 ms elapsed and 4 already stepped, Step receives 0.003 seconds.
            const qint64 dt = total.elapsed() - stepped;
            stepped += dt;
            for (RoomClient& client : clients) client.Step(dt / 1000.0);
            if (database) database->Step(dt / 1000.0);
        }
        return true;
    }

    Result<HttpResponse> Fetch(Network& through, const HttpRequest& request) {
        const auto call = through.Fetch(request);
        std::optional<Result<HttpResponse>> result;
        // The answer is stored by the very condition that ends the wait, so the call is not polled
        // again after it. If the wait fails, value() throws and ends the test.
        EXPECT_TRUE(Until([&] { return (result = call->Poll()).has_value(); }));
        return result.value();
    }

    QString FailureOf(const HttpRequest& request) {
        return Fetch(*network, request).failure.value_or(Failure{}).code;
    }

    LinkEvent::Kind FirstEvent(Network& through, const QString& address) {
        const auto link = through.Open(address);
        std::optional<LinkEvent> event;
        EXPECT_TRUE(Until([&] { return (event = link->Poll()).has_value(); }));
        return event.value().kind;
    }

    RoomLogin NewLogin(const QString& name) {
        const QJsonObject form{{"email", name + "@koz.example"}, {"password", "long enough"}};
        const HttpRequest request{.method = HttpRequest::Method::Post,
                                  .url = url + "/accounts/create",
                                  .content_type = "application/json",
                                  .body = QJsonDocument(form).toJson(),
                                  .has_credentials = true};
        const QJsonDocument session = QJsonDocument::fromJson(Fetch(*network, request).value.body);
        return {session["user_id"].toString(), session["token"].toString(), "1"};
    }

    // Returns only once the client is in the room, so players are numbered in the order of these
    // calls, and tests address players 1 and 2 on that basis.
    RoomClient& Seat(const QString& name) {
        RoomClient& client = clients.emplace_back(*network, url);
        client.Connect(NewLogin(name));
        EXPECT_TRUE(Until([&] { return client.IsReady(); }));
        client.JoinOrCreateRoom("table", {.player_ttl_ms = 30000});
        EXPECT_TRUE(Until([&] { return client.InRoom(); }));
        return client;
    }

    // Members are destroyed from last to first: the database and the clients go before the network
    // they were built on, and the server before its folder.
    TemporaryFolder folder;
    std::optional<ServerProcess> server;
    QString url;
    std::optional<SocketNetwork> network;
    // A list keeps its elements in place as it grows, so references returned by Seat survive the
    // next Seat.
    std::list<RoomClient> clients;
    QRandomGenerator random;
    std::optional<Database> database;
};

TEST_F(Sockets, TwoPlayersShareARoomOverTlsUntilTheServerShutsDown) {
    StartWithTls();
    ASSERT_TRUE(url.startsWith("https://"));
    RoomClient &ayse = Seat("ayse"), &can = Seat("can");

    // What was sent before a disconnect still arrives.
    ayse.SetRoomProperties({{"U1", "Ayşe"}});
    ayse.Disconnect();
    // The property was sent ahead of the disconnect, so once player 1 shows as inactive the
    // property must be there without another wait.
    ASSERT_TRUE(Until([&] { return can.CurrentRoom().FindPlayer(1)->inactive; }));
    EXPECT_EQ(can.CurrentRoom().properties["U1"], "Ayşe");
    ASSERT_TRUE(ayse.ReconnectAndRejoin());
    ASSERT_TRUE(Until([&] { return ayse.InRoom(); }));
    EXPECT_NEAR(ayse.NetworkTime(), QDateTime::currentSecsSinceEpoch(), 10);

    SocketNetwork distrustful;
    EXPECT_FALSE(Fetch(distrustful, {.url = url + "/"}).Ok());
    EXPECT_EQ(FirstEvent(distrustful, url + "/rooms"), LinkEvent::Kind::Closed);

    EXPECT_EQ(server->Stop(SIGTERM), 0);
    EXPECT_TRUE(Until([&] { return !ayse.IsConnected() && !can.IsConnected(); }));
    EXPECT_EQ(FirstEvent(*network, url + "/rooms"), LinkEvent::Kind::Closed);
}

// Large frames are read as JSON on another thread; every frame still comes whole, once and in its order.
TEST_F(Sockets, LargeFramesComeReadAndInTheirOrder) {
    QWebSocketServer sender("koz", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(sender.listen(QHostAddress::LocalHost));
    QStringList frames;
    // Short frames follow long ones, so one that needs no other thread could overtake if order
    // were not kept. Each ş takes two bytes in UTF-8, which makes the second frame about 200 kB.
    for (const int characters : {10, 100'000, 20, 50'000, 30})
        frames << QString(R"({"n":%1,"pad":"%2"})").arg(frames.size()).arg(QString(characters, u'ş'));
    QObject::connect(&sender, &QWebSocketServer::newConnection, [&] {
        QWebSocket* peer = sender.nextPendingConnection();
        for (const QString& frame : frames) peer->sendTextMessage(frame);
        peer->close();
    });
    network.emplace();
    const auto link = network->Open(QUrl(QString("http://127.0.0.1:%1").arg(sender.serverPort())));

    std::vector<LinkEvent> events;
    ASSERT_TRUE(Until([&] {
        while (auto event = link->Poll()) events.push_back(std::move(*event));
        return !events.empty() && events.back().kind == LinkEvent::Kind::Closed;
    }));
    // Five frames between one Opened and one Closed make seven events; the loop below indexes by
    // that count, so a mismatch must end the test here.
    ASSERT_EQ(events.size(), frames.size() + 2);
    EXPECT_EQ(events.front().kind, LinkEvent::Kind::Opened);
    for (int n = 0; n < frames.size(); ++n) {
        const LinkEvent& event = events[n + 1];
        EXPECT_EQ(event.kind, LinkEvent::Kind::Frame);
        EXPECT_EQ(event.frame, frames[n].toUtf8()) << n;
        if (event.json) {
            EXPECT_EQ(*event.json, QJsonDocument::fromJson(event.frame).object()) << n;
        }
    }
    // Event 0 is Opened, so events 2 and 4 are the frames of 100,000 and 50,000 characters.
    EXPECT_TRUE(events[2].json && events[4].json);
}

// An answer that names another request than the one it should answer costs the connection, and the
// request goes again.
TEST_F(Sockets, ADatabaseAnswerToAnotherRequestIsNotTaken) {
    QWebSocketServer store("koz", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(store.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&store, &QWebSocketServer::newConnection, [&] {
        QWebSocket* peer = store.nextPendingConnection();
        // The captured first is fixed when the connection is made, so it stays true for the first
        // peer after the counter has moved on to 2.
        QObject::connect(peer, &QWebSocket::textMessageReceived,
                         [peer, first = ++connections == 1](const QString& text) {
                             const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
                             if (frame.contains("client")) {
                                 peer->sendTextMessage(R"({"now": 1})");
                                 return;
                             }
                             for (const QJsonValue request : frame["requests"].toArray()) {
                                 const qint64 id = request["id"].toInteger();
                                 // On the first connection request 5 would be answered as 6, on
                                 // the second as 5, so the read can complete only after a
                                 // reconnect.
                                 const QJsonObject answer{{"id", first ? id + 1 : id},
                                                          {"value", first ? "another's" : "its own"}};
                                 peer->sendTextMessage(QJsonDocument(answer).toJson(QJsonDocument::Compact));
                             }
                         });
    });
    network.emplace();
    database.emplace(*network, QUrl(QString("http://127.0.0.1:%1").arg(store.serverPort())), random);
    database->SetSessionToken("token");
    const Task<Snapshot> read = database->Reference("config/a").GetValue();
    ASSERT_TRUE(Until([&] { return read.IsCompleted(); }));
    EXPECT_EQ(read.GetResult().value.Text(), "its own");
    EXPECT_EQ(connections, 2);
}

TEST_F(Sockets, HttpFailuresHaveTheirCodes) {
    Start();
    // Listens but never answers: the connection itself succeeds, so the request runs into its
    // timeout and does not count as unreachable.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    const QString muted = QString("http://127.0.0.1:%1/").arg(mute.serverPort());

    EXPECT_EQ(Fetch(*network, {.url = url + "/nothing"}).value.status, 404);
    // Credentials may travel over plain HTTP to the loopback host by name as well; the 404 proves
    // that the request was really sent.
    const QString named = QString(url).replace("127.0.0.1", "localhost");
    EXPECT_EQ(Fetch(*network, {.url = named + "/nothing", .has_credentials = true}).value.status, 404);
    EXPECT_EQ(FailureOf({.url = url + "/nothing", .max_response_bytes = 2}), network_failure::kTooLarge);
    EXPECT_EQ(FailureOf({.url = muted, .timeout_seconds = 0.05}), network_failure::kTimeout);
    EXPECT_EQ(FailureOf({.url = QString("http://127.0.0.1:1/")}), network_failure::kUnreachable);
    EXPECT_EQ(FailureOf({.url = QString("file:///etc/hostname")}), network_failure::kInsecure);
    EXPECT_EQ(FailureOf({.url = QString("http://koz.example/"), .has_credentials = true}),
              network_failure::kInsecure);
    // The .invalid domain never resolves, so this request fails too, but not as insecure: over
    // HTTPS credentials may go to another host.
    EXPECT_NE(
        FailureOf({.url = QString("https://koz.invalid/"), .has_credentials = true, .timeout_seconds = 1}),
        network_failure::kInsecure);
    // No turn of the event loop lies between Open and Poll, so an event can be there only if Open
    // refused on the spot.
    EXPECT_TRUE(network->Open(QString("http://koz.example/rooms"))->Poll()) << "refused without any attempt";
}

// A request with credentials stops at a redirect, which could take them to a host that may not have them.
TEST_F(Sockets, OnlyARequestWithoutCredentialsFollowsARedirect) {
    Start();
    QTcpServer mover;
    ASSERT_TRUE(mover.listen(QHostAddress::LocalHost));
    QObject::connect(&mover, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = mover.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
            // The request may arrive in pieces. peek leaves the bytes in the buffer, so the next
            // readyRead sees the header from its start and finds a blank line that came split.
            if (!peer->peek(peer->bytesAvailable()).contains("\r\n\r\n")) return;
            peer->write("HTTP/1.1 307 Temporary Redirect\r\nLocation: " + url.toUtf8() +
                        "/nothing\r\nContent-Length: 0\r\n\r\n");
            peer->disconnectFromHost();
        });
    });
    const QString moved = QString("http://127.0.0.1:%1/moved").arg(mover.serverPort());
    // The redirect leads to a path the real server does not have, so 404 means it was followed and
    // 307 that it was handed back.
    EXPECT_EQ(Fetch(*network, {.url = moved}).value.status, 404);
    EXPECT_EQ(Fetch(*network, {.url = moved, .has_credentials = true}).value.status, 307);
}

TEST_F(Sockets, TheServerRefusesWhatIsMalformedOrTooLarge) {
    Start();
    // The last two declare a body and send none of it, so the server has to refuse on the
    // Content-Length alone.
    const std::pair<QByteArray, const char*> cases[] = {
        {"\x16\x03 nonsense\r\n\r\n", "HTTP/1.1 400"},
        {"POST /accounts/create HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "HTTP/1.1 413"},
        {"POST /accounts/create HTTP/1.1\r\nContent-Length: 70000\r\n\r\n", "HTTP/1.1 413"},
    };
    for (const auto& [request, status] : cases) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->Port());
        socket.write(request);
        ASSERT_TRUE(Until([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_THAT(socket.readAll().toStdString(), testing::StartsWith(status));
    }
    RoomClient& client = Seat("ayse");
    client.CallAll("Chat", {QString(2 * 1024 * 1024, 'x')});
    EXPECT_TRUE(Until([&] { return !client.IsConnected(); }));
}

TEST_F(Sockets, AReaderThatFallsBehindIsDroppedAndTheRoomGoesOn) {
    // The backlog is small so that the reader soon exceeds it; the other two limits are raised so
    // that neither the talker's pace nor the reader's silence ends a connection first.
    Start("limits.backlog_kb = 64\nlimits.frames_per_second = 100000\nlimits.silence_seconds = 600\n");
    RoomClient& talker = Seat("talker");
    const RoomLogin login = NewLogin("slow");
    QWebSocket slow;
    slow.open("ws" + url.mid(4) + "/rooms");
    ASSERT_TRUE(Until([&] { return slow.isValid(); }));
    QObject::connect(&slow, &QWebSocket::textMessageReceived, [&slow](const QString& frame) {
        if (!frame.contains("welcome")) return;
        slow.sendTextMessage(R"({"op":"join","room":"table","nickname":"slow","player":{}})");
        // From here on nothing is taken from the socket.
        QTcpSocket* socket = slow.findChild<QTcpSocket*>();
        // Cutting readyRead stops QWebSocket from reading, and the one-byte buffer keeps Qt from
        // draining the system's socket by itself. With both in place the data backs up to the
        // server.
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->setReadBufferSize(1);
    });
    slow.sendTextMessage(QString(R"({"op":"hello","user":"%1","token":"%2","version":"1"})")
                             .arg(login.user_id, login.session_token));
    ASSERT_TRUE(Until([&] { return talker.CurrentRoom().PlayerCount() == 2; }));

    EXPECT_TRUE(Until([&] {
        // Ten calls carry about 200 kB a turn, three times the backlog, but the system's socket
        // buffers fill up first, so the calls are repeated until the reader is dropped.
        for (int call = 0; call < 10; ++call) talker.CallPlayer(2, "Chat", {QString(20000, 'x')});
        return talker.CurrentRoom().FindPlayer(2)->inactive;
    }));
    EXPECT_TRUE(talker.InRoom());
}

}  // namespace
}  // namespace koz
