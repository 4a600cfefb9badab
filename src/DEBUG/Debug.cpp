/*
 * Writes trace lines to a Qt logging category unless QT_NO_DEBUG is set, and runs a stopwatch on
 * one shared start time. start resets that time, end reads it and lets it run on, and report reads
 * it before resetting it.
 */
#include "DEBUG/Debug.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "UTLX/Helpers.h"

#include <QLoggingCategory>

#ifndef QT_NO_DEBUG
namespace DEBUG_::Debug {

namespace {
Q_LOGGING_CATEGORY(trace, "bellwick.trace")
} // namespace

void write(const QString& line) {
    qCDebug(trace).noquote() << line;
}

} // namespace DEBUG_::Debug
#endif

namespace DEBUG_::Pf {

namespace {

qint64 startedAt = Platform::firstValue(&startedAt);

QString reportElapsed(const QString& label) {
    QString line = label + "time(ms):  " + QString::number(Platform::millis() - startedAt);
    UTLX::warn(line);
    return line;
}

} // namespace

void start() {
    startedAt = Platform::millis();
}

QString end() {
    return reportElapsed({});
}

QString report(const QString& label) {
    QString line = reportElapsed(label);
    start();
    return line;
}

std::vector<int> GetTestData1(int length) {
    // A negative length gives an empty vector; converted to an unsigned size it would ask for a
    // huge one.
    std::vector<int> numbers(std::max(0, length));
    for (int& number : numbers)
        number = Platform::toInt(Platform::random() * 1000);
    return numbers;
}

} // namespace DEBUG_::Pf
