#include "bench/report.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

namespace koz::bench {

void Report::Add(std::string key, double value, std::string meaning) {
    constexpr double kThreeDecimals = 1000;
    figures_.push_back(
        {std::move(key), std::round(value * kThreeDecimals) / kThreeDecimals, std::move(meaning)});
}

void Report::Print() const {
    QJsonObject line;
    for (const auto& [key, value, meaning] : figures_) {
        std::printf("%-24s %12.10g  %s\n", key.c_str(), value, meaning.c_str());
        line.insert(QString::fromStdString(key), value);
    }
    std::puts(QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

}  // namespace koz::bench
