#pragma once

#include <gmock/gmock.h>

#include <QString>

// Ends the test with the driver's reason when an action fails.
#define ASSERT_OK(action)                                    \
    do {                                                     \
        const ::koz::Outcome outcome = (action);             \
        ASSERT_TRUE(outcome) << outcome.error.toStdString(); \
    } while (false)

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
