#include "MyWidget/DateTexts.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

TEST(DateTexts, FollowTheLocale) {
    struct Case {
        const char* locale;
        QString longForm, monthDay, weekday;
    };
    const Case cases[] = {
        {"en-US", "January 14, 2026", "1/14", "(Wed)"},
        {"ja-JP", "2026年1月14日 水曜日", "01/14", "(水)"},
        {"zh-CN", "2026年1月14日 星期三", "1/14", "(周三)"},
        {"zh-SG", "2026年1月14日", "14/01", "(周三)"},
        {"ko-KR", "2026년 1월 14일 수요일", "1. 14.", "(수)"},
        {"ru-RU", "14 января 2026", "14.01", "(ср)"},
        {"de-DE", "14. Januar 2026", "14.01", "(Mi)"},
        {"hu-HU", "2026. január 14.", "01.14.", "(Sze)"},
        {"th-TH", "14 มกราคม 2569", "14/1", "(พ.)"},
        {"bg-BG", "14 януари 2026 г.", "14.01", "(ср)"},
    };
    const QDate day(2026, 1, 14);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.locale);
        const MyWidget::DateTexts texts(expected.locale);
        EXPECT_EQ(texts.longForm(day), expected.longForm);
        EXPECT_EQ(texts.monthDay(day), expected.monthDay);
        EXPECT_EQ(texts.weekday(day), expected.weekday);
    }
}
