#include "Platform/Core/Scheduler.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace {

/// A test without a device still leaves singletons behind.
class FreshRun : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { Platform::Scheduler::get().endRun(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    Testing::startQt();
    const int status = RUN_ALL_TESTS();
    Testing::stopQt();
    return status;
}
