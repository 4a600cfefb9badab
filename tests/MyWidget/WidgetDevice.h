#pragma once

#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyDataClass/MyData.h"
#include "Platform/Core/Dates.h"
#include "support/TestDevice.h"

namespace Testing {

/// A device with as much of the app as the widgets need. Its usual size has a cell of 96 pixels.
class WidgetDevice : public TestDevice {
public:
    explicit WidgetDevice(DeviceOptions options = {}) : TestDevice(std::move(options)) {
        MyClass::Layout::Measure();
        MyClass::App::TextLabelRender = &labels_;
    }

private:
    MyClass::A_TextLabelRender labels_;
};

inline MyDataClass::MyDataPtr makeItem(int id, std::optional<QString> memo = {}) {
    auto item = std::make_shared<MyDataClass::MyData>();
    item->Id = id;
    item->Date = Platform::localTime(2026, 1, 14);
    item->Memo = std::move(memo);
    return item;
}

} // namespace Testing
