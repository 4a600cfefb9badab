#pragma once

#include <QString>

#include <vector>

// The underscore keeps the name clear of the common DEBUG macro.
namespace DEBUG_ {

/// The trace calls, which are silent. Failures go to `Platform::reportFailure` instead.
namespace Debug {
template <class... Values>
void Trace(const void* /*reporter*/, const QString& /*message*/, const Values&... /*values*/) {}
template <class... Values>
void WriteLine(const QString& /*message*/, const Values&... /*values*/) {}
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
