#pragma once

#include <QStringList>

/// Text is trimmed and capped by what the user sees as one character, never inside an emoji.
namespace Platform {

QStringList clusters(const QString& text);
/// The longest start of the text that holds whole clusters and at most `maxUnits` UTF-16 units.
QString capByClusters(const QString& text, int maxUnits);
QString withoutLastCluster(const QString& text);
/// Whether the cluster is shown as a colour emoji. Plain digits, '#' and '©' are not.
bool isEmoji(QStringView cluster);

} // namespace Platform
