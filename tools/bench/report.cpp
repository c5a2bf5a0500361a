/*
 * Collects named figures in the order they are added and prints them twice from the same list, as
 * aligned rows and as one line of JSON.
 */
#include "bench/report.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

namespace koz::bench {

void Report::Add(std::string key, double value, std::string meaning) {
    // Scaling, rounding and scaling back keeps three decimals: 12.34567 becomes 12345.67, then
    // 12346, then 12.346. Anything below 0.0005 is reported as 0.
    constexpr double kThreeDecimals = 1000;
    figures_.push_back(
        {std::move(key), std::round(value * kThreeDecimals) / kThreeDecimals, std::move(meaning)});
}

void Report::AddFlag(std::string key, bool value, std::string meaning) {
    figures_.push_back({std::move(key), value ? 1.0 : 0.0, std::move(meaning), true});
}

void Report::Print() const {
    // A key added twice gets two rows in the table, but its later value replaces the earlier one
    // here.
    QJsonObject line;
    for (const auto& [key, value, meaning, is_flag] : figures_) {
        if (is_flag) {
            std::printf("%-30s %12s  %s\n", key.c_str(), value != 0 ? "yes" : "no", meaning.c_str());
            line.insert(QString::fromStdString(key), value != 0);
        } else {
            std::printf("%-30s %12.10g  %s\n", key.c_str(), value, meaning.c_str());
            line.insert(QString::fromStdString(key), value);
        }
    }
    std::puts(QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

}  // namespace koz::bench
