#pragma once

#include <QString>

namespace MyScene::RateMePanel {

struct CardTexts {
    QString title;
    QString rate_now;
    QString later;
    QString no_thanks;
    /// Its blank lines set it off from the title and the buttons.
    QString message;
};

/// By the codes of `MySettings`. A language without texts of its own gets English ones.
CardTexts getText(const QString& language, const QString& region);

} // namespace MyScene::RateMePanel
