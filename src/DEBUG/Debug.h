#pragma once

#include <QDebug>
#include <QString>

#include <vector>

// The underscore keeps the name clear of the common DEBUG macro.
namespace DEBUG_ {

/// The trace calls. A debug build writes each as a line to the log; the shipped build leaves them out.
/// Failures go to `Platform::reportFailure` as well.
namespace Debug {
/// The message, then each value, with nothing between them.
template <class... Values>
QString lineOf(const QString& message, const Values&... values) {
    QString line;
    QDebug text(&line);
    text.noquote().nospace() << message;
    ((text << values), ...);
    return line;
}

#ifdef QT_NO_DEBUG
inline constexpr bool IsOn = false;
inline void write(const QString& /*line*/) {}
#else
inline constexpr bool IsOn = true;
void write(const QString& line);
#endif

template <class... Values>
void Trace(const void* /*reporter*/, const QString& message, const Values&... values) {
    if constexpr (IsOn)
        write(lineOf(message, values...));
}
template <class... Values>
void WriteLine(const QString& message, const Values&... values) {
    if constexpr (IsOn)
        write(lineOf(message, values...));
}
inline void Assert(bool /*condition*/, const QString& /*message*/ = "Assert failed !") {}
inline void SetT() {}
inline void GetT(const QString& /*label*/) {}
} // namespace Debug

/// A stopwatch. Its reports go to `UTLX::warn`, and are returned as well.
namespace Pf {
void start();
QString end();
/// Also starts the next lap.
QString report(const QString& label = {});
/// Random numbers from 0 to 999.
std::vector<int> GetTestData1(int length);
} // namespace Pf

} // namespace DEBUG_
