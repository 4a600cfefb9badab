#include "MyScene/StatPanel/Counting.h"

#include "Platform/Core/Dates.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyScene::StatPanel;

TEST(Counting, TheYAxisRoundsUpAndTicksEvenly) {
    const std::pair<int, YAxis> cases[] = {
        {0, {10, 1}},      {9, {10, 1}},      {10, {10, 5}},     {23, {30, 5}},      {45, {50, 10}},
        {78, {80, 20}},    {86, {90, 15}},    {95, {100, 25}},   {100, {100, 25}},   {150, {200, 50}},
        {700, {700, 100}}, {701, {800, 200}}, {801, {900, 150}}, {999, {1000, 200}}, {1000, {1000, 250}},
    };
    for (const auto& [largest, axis] : cases)
        EXPECT_EQ(calcYAxis(largest), axis) << largest;
}

TEST(Counting, LabelsNameMonthAndYearWhereTheyChange) {
    const Testing::TestDevice device;
    const struct {
        QDate today;
        int period;
        const char* labels;
    } cases[] = {
        {{2017, 5, 10}, 0, "6/2014 6/2015 6/2016"},
        {{2017, 12, 5}, 2, "1/2017 2 3 4 5 6 7 8 9 10 11 12"},
        {{2017, 5, 10}, 5, "13/2 20 27 6/3 13 20 27 3/4 10 17 24 1/5 8"},
        {{2017, 5, 10}, 6, "9/2 24 11/3 26 10/4 25 10/5"},
        {{2018, 1, 31}, 7, "2/12 7 12 17 22 27 1/1/2018 6 11 16 21 26 31"},
    };
    for (const auto& [today, period, labels] : cases) {
        const PeriodChoice& choice = Periods.at(period);
        const TimeMap map = createTimeMap(calcPeriod(choice, Platform::localTime(today, {12, 0}), true));
        EXPECT_EQ(axisLabels(map, choice.tick).join(' ').replace('\n', '/'), labels);
    }
}
