#pragma once

#include "Platform/Text/TextInput.h"

#include <QTextEdit>

class QSyntaxHighlighter;

namespace Platform {

/// The real widget behind a `TextInput`, a child of the window.
class EditWidget : public QTextEdit {
public:
    EditWidget(TextInput& input, QWidget& window);

    /// The input has gone. The widget follows once its own event is over.
    void release();

    QString text() const;
    void replaceText(const QString& text);
    void applyStyle();
    void applySettings();
    void requestFocus() { wantsFocus_ = true; }
    void dropFocus();
    bool holdsFocus() const;

    /// Takes the place, visibility and focus that the display tree gives the input.
    void follow();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    bool handOver(QKeyEvent& event, EventType<KeyEvent> type);
    void announce(EventType<> type);
    void noticeEdit();
    void enforceLimits();
    void erase(qsizetype from, qsizetype to);

    Weak<TextInput> input_;
    QSyntaxHighlighter* highlighter_;
    QString knownText_;
    bool edited_ = false;
    bool wantsFocus_ = false;
    bool sawFreshKey_ = false;
    int eventDepth_ = 0;
};

} // namespace Platform
