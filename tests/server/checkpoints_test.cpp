#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "process/server_process.h"
#include "server/sql/sql.h"

namespace koz::server {
namespace {

constexpr server::Checkpoints::Limits kLimits{.pages_per_copy = 64, .max_pages = 512};
constexpr std::uintmax_t kPageBytes = 4096;

// A writer whose log is copied aside, with small limits, and a reader that holds one view of the database
// while the writer commits: the log can then be copied only up to that view, and written from its start
// again only once the reader has gone.
class CheckpointsTest : public testing::Test {
protected:
    CheckpointsTest() {
        writer_.Execute("CREATE TABLE rows (number INTEGER PRIMARY KEY, filler TEXT)");
        writer_.CheckpointAside(kLimits);
    }

    // About eight pages each.
    void Commit(int number) {
        writer_.Write([&] {
            writer_.Execute("INSERT INTO rows VALUES (?, ?)", {number, std::string(30000, 'k')});
        });
    }
    std::uintmax_t LogBytes() const { return std::filesystem::file_size(location_ + "-wal"); }

    const TemporaryFolder folder_;
    const std::string location_ = (folder_.Path() / "koz.sqlite").string();
    Sql writer_{location_};
};

TEST_F(CheckpointsTest, TheLogIsCopiedAsideAndStaysBoundedWhileAReaderHoldsItAndNoCommitIsLost) {
    constexpr int kCommits = 400;  // Over six times the bound.
    std::promise<void> viewing;
    const auto reader = std::async(std::launch::async, [&] {
        Sql sql(location_);
        sql.Read([&] {
            sql.QueryValue("SELECT count(*) FROM rows");
            viewing.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        });
    });
    viewing.get_future().wait();
    for (int number = 0; number < kCommits; ++number) Commit(number);
    reader.wait();

    EXPECT_GT(writer_.CheckpointsAside()->Made(), 0) << "the log was never copied aside";
    EXPECT_LE(LogBytes(), 2 * kLimits.max_pages * kPageBytes) << "the log grew past its bound";
    Sql fresh(location_);
    EXPECT_EQ(fresh.QueryValue("SELECT count(*) FROM rows"), std::to_string(kCommits));
}

}  // namespace
}  // namespace koz::server
