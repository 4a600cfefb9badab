#pragma once

#include "support/app/TestApp.h"

#include <gtest/gtest.h>

namespace Testing {

/// Every scene listens for keys once it has settled; this waits up to ten seconds for that.
testing::AssertionResult becomesAlive(TestApp& app);

/// Both databases pass their integrity check, and every ink file reads whole.
void expectWholeStores(const TestApp& app);

/// Whether the main page shows a month and nothing over it, so that a restart must show the same.
bool showsPlainMonth(const TestApp& app);

/// The screen without the ink, whose pencil grain is drawn afresh each time, and with a part blacked out: the
/// header, whose undo and redo cells a restart rightly turns off.
QImage monthPicture(TestApp& app, QRectF hidden);

/// Restarts the app. If it showed a plain month, the same month must look the same afterwards.
void expectRestartShowsTheSame(TestApp& app);

} // namespace Testing
