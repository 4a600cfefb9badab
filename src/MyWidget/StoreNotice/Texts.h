#pragma once

#include "Platform/Storage/StoreNews.h"

namespace MyWidget::StoreNotice {

/// What the user is told about the storage, in one language.
struct NoticeTexts {
    QString notSaved;
    QString full;
    QString readOnly;
    QString busy;
    QString damaged;
    QString other;
    QString savedAgain;
    QString kept;
    /// "%1" stands for the kept file's name.
    QString keptAs;
    QString lostOnQuit;
    QString cannotStart;
    QString cannotUseFolder;
    QString notAFolder;
    QString close;
};

/// By the codes of `MySettings`. A language without texts of its own gets English ones.
const NoticeTexts& textsFor(const QString& language, const QString& region);

/// A headline and the plain words under it.
struct Message {
    QString title;
    QString detail;
};

Message messageOf(const Platform::StoreNews& news, const NoticeTexts& texts);
QString reasonOf(Platform::StoreProblem problem, const NoticeTexts& texts);

} // namespace MyWidget::StoreNotice
