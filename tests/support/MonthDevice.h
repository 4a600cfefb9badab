#pragma once

#include "MyClass/Calendar/Calendar.h"
#include "MyClass/Shell/App.h"
#include "support/TestDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace Testing {

/// An application folder that holds only what a test puts into it.
class FixtureFolder {
public:
    QString folderPath() const { return folder_.path(); }

    void addFile(const QString& path, const QByteArray& bytes) {
        QFile file(folder_.filePath(path));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void addTable(const QString& path, const QString& rows) {
        addFile("Data/Xml/" + path, ("<Table>" + rows + "</Table>").toUtf8());
    }
    /// A sheet at cell size 96 whose every pixel tells its own place: see `origin`.
    void addSheet(const QString& name, QSize size = {384, 384}) {
        QImage sheet(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
            for (int x = 0, width = size.width(); x < width; ++x)
                line[x] = 0xFF000000U | static_cast<QRgb>(x << 12 | y);
        }
        addSheet(name, sheet);
    }
    void addSheet(const QString& name, const QImage& sheet) {
        addFile("Images/096/" + name, Platform::BitmapData(sheet).encodePng());
    }

private:
    QTemporaryDir folder_;
};

inline constexpr QPointF Nothing{-1, -1};

/// The place in its fixture sheet from which a pixel was copied.
inline QPointF origin(const Platform::BitmapData& layer, int x, int y) {
    const Platform::Argb pixel = layer.pixel(x, y);
    return pixel ? QPointF(pixel >> 12 & 0xFFF, pixel & 0xFFF) : Nothing;
}

/// One `data` element of a table.
inline QString row(QDate date, const QString& id, const QString& more = {}) {
    return date.toString("'<data year=\"'yyyy'\" month=\"'MM'\" day=\"'dd'\" id=\"'") + id + "\" " + more +
           "/>";
}

/// A device at cell size 96 with a fixture folder, on which months are drawn as the main page draws them.
class MonthDevice : public FixtureFolder, public TestDevice, public Platform::Object {
public:
    explicit MonthDevice(const QString& language = "en-US")
        : TestDevice({.language = language, .applicationFolder = folderPath()}) {
        MyClass::App::Scale = "096";
        MyClass::App::Cal = &calendar;
    }

    /// Makes a request and expects exactly one answer.
    template <class E>
    void await(Platform::EventDispatcher& source, Platform::EventType<E> event,
               const std::function<void()>& request) {
        int answers = 0;
        source.on(event, this, [&answers] { ++answers; });
        run(request);
        source.off(event, this);
        EXPECT_EQ(answers, 1) << event.name;
    }

    void draw(int year, int month) {
        using MyClass::Calendar;
        calendar.SetYearMonth(year, month);
        await(calendar, Calendar::DRAW_COMPLETE, [this] { calendar.DrawCalendar(MyClass::App::Scale); });
        await(calendar, Calendar::EVENT_DRAW_COMPLETE, [this] { calendar.drawEventAsync(); });
    }

    MyClass::Calendar calendar{2026, 3};
};

} // namespace Testing
