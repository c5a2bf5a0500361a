#pragma once

#include <QJsonObject>
#include <QString>

namespace koz {

class MyFireBaseAction;

// The kinds of report that the services write.
namespace error_kind {
constexpr auto kBadBalance = "SendErrorPoint";
constexpr auto kCoinsLost = "SenderErrorAuto";
constexpr auto kResendLost = "SenderErrorCustom";
constexpr auto kCoinsLate = "SenderErrorAutoOk";
constexpr auto kResendLate = "SenderErrorCustomOk";
constexpr auto kRewardLog = "RewardsAdssError";
constexpr auto kGuestCounter = "GuestError";
constexpr auto kGuestNumber = "GuestErrorX";
constexpr auto kUnwrittenReport = "childuproblem";
}  // namespace error_kind

// The error reports in the database. Nobody waits for one, and a lost one is not sent again.
class ErrorLog {
public:
    explicit ErrorLog(MyFireBaseAction& gateway) : gateway_(gateway) {}

    void SetErrorMessagesCustom(const QString& messages, const QString& kind);
    // The keys of `details` are paths below the error list.
    void SetErrorMessagesDetail(const QJsonObject& details);
    // Crashes on purpose, to show that crashes are recorded.
    [[noreturn]] void TestCrashX();

private:
    MyFireBaseAction& gateway_;
};

}  // namespace koz
