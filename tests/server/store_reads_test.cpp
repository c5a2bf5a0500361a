#include <gmock/gmock.h>

#include "server/frame.h"
#include "server/web_fixture.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using testing::ElementsAreArray;

// Runs the jobs of the reader when told, one at a time if asked, and counts them.
class ReaderThread final : public Executor {
public:
    void Post(Job job) override {
        ++posted;
        jobs_.Post(std::move(job));
    }
    bool RunNext() { return jobs_.RunNext(); }
    void Drain() { jobs_.Drain(); }

    int posted = 0;

private:
    ManualExecutor jobs_;
};

// One server on an SQLite file, whose connections read beside the writes. The reader and the database
// executor take turns in several ways, so that whatever waits for the one or the other shows.
class StoreReadsTest : public WebFixture {
protected:
    enum class Turns { kWriterFirst, kReaderFirst, kReaderStepByStep };

    void SetUp() override {
        config.database = "";  // A file in the data folder.
        Executors executors = executor.ForEverything();
        executors.store_reader = &reader_;
        backend.emplace(config, clock, executors);
        const json::object session =
            Post("/accounts/create", {{"email", "ada@koz.example"}, {"password", "long enough"}});
        token_ = session.at("token");
        coin_ = "userlist/" + std::string(session.at("user_id").as_string()) + "/coin";
        backend->GetStore().Set(coin_, 0);
    }

    void Run(Turns turns) {
        for (int round = 0; round < 8; ++round) {
            if (turns == Turns::kReaderFirst) reader_.Drain();
            if (turns == Turns::kReaderStepByStep) {
                while (reader_.RunNext()) executor.Drain();
            }
            executor.Drain();
            reader_.Drain();
        }
    }

    std::string Frame(const json::object& request) const {
        return serialize(json::object{{"token", token_}, {"requests", json::array{request}}});
    }
    json::object Read(int id) const { return {{"op", "read"}, {"id", id}, {"path", coin_}}; }
    json::object Write(int id, int value) const {
        return {{"op", "write"}, {"id", id}, {"set", {{coin_, value}}}};
    }

    ReaderThread reader_;
    json::value token_;
    std::string coin_;
};

// Frames sent one after another, before any is answered: the answers come in their order, and each read
// finds what was written before it, by this connection or by another, and nothing written after it.
TEST_F(StoreReadsTest, AnswersLeaveInTheOrderOfTheFramesAndReadsSeeWhatWasWrittenBeforeThem) {
    struct Case {
        const char* name;
        std::vector<int> writes;  // The value written by each frame, or -1 for a read.
    };
    const Case cases[] = {
        {"a read after a write", {5, -1}},
        {"a write after a read", {-1, 6}},
        {"a write between reads", {-1, 7, -1}},
        {"writes and reads in turn", {8, -1, 9, -1, -1, 10}},
    };
    int value = 0;  // What the connection of the case before wrote last.
    for (const Turns turns : {Turns::kWriterFirst, Turns::kReaderFirst, Turns::kReaderStepByStep}) {
        for (const Case& each : cases) {
            const auto peer = std::make_shared<RecordingPeer>();
            const auto channel = backend->Open("/db", peer);
            channel->OnFrame(Frame(Read(0)));  // The connection is known from here on.
            Run(turns);
            peer->frames.clear();
            const int reads_before = reader_.posted;

            std::vector<std::string> expected;
            for (int id = 1; const int written : each.writes) {
                clock.Advance(10);
                channel->OnFrame(Frame(written < 0 ? Read(id) : Write(id, written)));
                if (written >= 0) value = written;
                expected.push_back(serialize(
                    json::object{{"value", written < 0 ? json::value(value) : nullptr}, {"id", id}}));
                ++id;
            }
            Run(turns);
            EXPECT_THAT(peer->frames, ElementsAreArray(expected))
                << each.name << ", turns " << static_cast<int>(turns);
            EXPECT_GT(reader_.posted, reads_before) << each.name << ": nothing was read beside the writes";
        }
    }
}

// A change that a listener hears while a read of the same connection is beside the writes reaches it after
// that read's answer, so that the connection never hears a value older than one it has heard.
TEST_F(StoreReadsTest, AListenerHearsAChangeAfterTheAnswerOfAReadBesideTheWrites) {
    const auto listening = std::make_shared<RecordingPeer>();
    const auto channel = backend->Open("/db", listening);
    channel->OnFrame(Frame({{"op", "listen"}, {"id", 1}, {"listener", 7}, {"path", coin_}}));
    Run(Turns::kWriterFirst);
    ASSERT_EQ(listening->frames.size(), 2u);
    listening->frames.clear();

    channel->OnFrame(Frame(Read(2)));
    ASSERT_TRUE(reader_.RunNext());  // The read has its view of the database and its answer.
    const auto writing = std::make_shared<RecordingPeer>();
    const auto other = backend->Open("/db", writing);
    other->OnFrame(Frame(Write(3, 5)));
    executor.Drain();
    reader_.Drain();
    ASSERT_EQ(listening->frames.size(), 2u);
    EXPECT_EQ(listening->frames[0], R"({"value":0,"id":2})");
    EXPECT_THAT(listening->frames[1], testing::HasSubstr(R"("value":5)"));
}

// A read beside the writes sees a sign-out made before it, as a read with the writes would.
TEST_F(StoreReadsTest, AReadAfterASignOutIsReadForNobody) {
    const auto peer = std::make_shared<RecordingPeer>();
    const auto channel = backend->Open("/db", peer);
    channel->OnFrame(Frame(Read(1)));
    channel->OnFrame(Frame(Read(2)));
    Run(Turns::kWriterFirst);
    ASSERT_THAT(peer->frames, ElementsAreArray({R"({"value":0,"id":1})", R"({"value":0,"id":2})"}));
    peer->frames.clear();

    Post("/accounts/sign-out", {{"token", token_}});
    channel->OnFrame(Frame(Read(3)));
    Run(Turns::kReaderFirst);
    ASSERT_EQ(peer->frames.size(), 2u);
    EXPECT_EQ(peer->frames[0], R"({"session":"ended"})");
    EXPECT_THAT(peer->frames[1], testing::HasSubstr("permission-denied"));
}

}  // namespace
}  // namespace koz::server
