#include "support/TestDevice.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Testing::startQt();
    const int status = RUN_ALL_TESTS();
    Testing::stopQt();
    return status;
}
