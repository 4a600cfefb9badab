/*
 * Shows and edits the text of one `TextInput` with a Qt text editor laid over the window. A key
 * goes to the runtime or the input's listeners first, and only then may Qt edit the document. The
 * edit merely sets `edited_`; once the outermost event is over, `noticeEdit` applies the limits,
 * compares the text with `knownText_` and announces a change. `follow` brings the widget into line
 * with the display tree. Listeners may destroy the input at any of these points, so `input_` is
 * tested again after them.
 */
#include "Platform/Text/EditWidget.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Device/Keys.h"
#include "Platform/Device/Runtime.h"
#include "Platform/Text/Clusters.h"
#include "Platform/Text/Fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>

namespace Platform {

namespace {

class Highlighter : public QSyntaxHighlighter {
public:
    Highlighter(QTextDocument* document, TextInput& input) : QSyntaxHighlighter(document), input_(&input) {}

protected:
    void highlightBlock(const QString& text) override {
        // The document keeps the real text: glyphs turn transparent on a background of the text
        // colour, so a password shows as a solid bar.
        if (input_ && input_->settings().password) {
            QTextCharFormat blackedOut;
            blackedOut.setForeground(Qt::transparent);
            blackedOut.setBackground(toQColor(input_->style().color));
            setFormat(0, static_cast<int>(text.size()), blackedOut);
            return;
        }
        for (const auto& range : emojiFormats(text))
            setFormat(range.start, range.length, range.format);
    }

private:
    Weak<TextInput> input_;
};

// The table is indexed by `KeyboardType`, so both must keep the same order.
Qt::InputMethodHints hintsOf(const InputSettings& settings, bool multiline) {
    constexpr Qt::InputMethodHint ByKeyboard[] = {Qt::ImhNone, Qt::ImhPreferNumbers,
                                                  Qt::ImhEmailCharactersOnly, Qt::ImhUrlCharactersOnly};
    return Qt::InputMethodHints(ByKeyboard[static_cast<int>(settings.keyboard)])
        .setFlag(Qt::ImhMultiLine, multiline)
        .setFlag(Qt::ImhHiddenText, settings.password)
        .setFlag(Qt::ImhNoPredictiveText, !settings.autoCorrect)
        .setFlag(Qt::ImhNoAutoUppercase, !settings.autoCapitalize);
}

} // namespace

EditWidget::EditWidget(TextInput& input, QWidget& window)
    : QTextEdit(&window), input_(&input), highlighter_(new Highlighter(document(), input)) {
    hide();
    setFrameStyle(QFrame::NoFrame);
    setAcceptRichText(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(input.isMultiline() ? WidgetWidth : NoWrap);
    setAttribute(Qt::WA_NoMousePropagation);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(input.isMultiline() ? 4 : 2);
    // Formatting raises this signal too, so the flag only says that the text may have changed.
    connect(this, &QTextEdit::textChanged, this, [this] { edited_ = true; });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        // The input method is shared by the whole application, so each edit widget hears this and
        // only the focused one may answer.
        if (!holdsFocus())
            return;
        const bool shown = QGuiApplication::inputMethod()->isVisible();
        if (shown)
            announce(Events::SoftKeyboardActivating);
        announce(shown ? Events::SoftKeyboardActivate : Events::SoftKeyboardDeactivate);
    });
    applyStyle();
    applySettings();
}

// `input_` goes first, so that the loss of focus is no longer announced. Deletion is deferred
// because a listener may have destroyed the input from within this widget's own event.
void EditWidget::release() {
    input_ = nullptr;
    dropFocus();
    hide();
    deleteLater();
}

// Each replacement is one unit for one, so an index into the result is also a cursor position.
// `enforceLimits` relies on that.
QString EditWidget::text() const {
    // Qt's plain text would turn no-break spaces into ordinary ones.
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

void EditWidget::replaceText(const QString& newText) {
    setPlainText(newText);
    moveCursor(QTextCursor::End);
    // Read back from the document, whose line ends may differ from those of `newText`. As the
    // known text now matches, `noticeEdit` announces nothing for it.
    knownText_ = text();
}

void EditWidget::applyStyle() {
    const TextStyle& style = input_->style();
    // Style sizes are stage pixels and the widget's are logical ones: size 72 at a ratio of 2
    // gives a font of 36 pixels and a caret 3 wide.
    setFont(fontOf(style, devicePixelRatioF()));
    QPalette colors = palette();
    colors.setColor(QPalette::Text, toQColor(style.color));
    colors.setColor(QPalette::Base, Qt::transparent);
    setPalette(colors);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignmentOf(style.align));
    document()->setDefaultTextOption(option);
    setCursorWidth(std::max(1, font().pixelSize() / 12));
}

void EditWidget::applySettings() {
    const InputSettings& settings = input_->settings();
    setReadOnly(!settings.editable);
    setInputMethodHints(hintsOf(settings, input_->isMultiline()));
    if (!settings.locale.isEmpty())
        setLocale(QLocale(settings.locale));
    // The password setting may have changed without any edit to trigger the highlighter.
    highlighter_->rehighlight();
}

// A request still waiting for `follow` counts as focus. The window's `focusWidget` also stays set
// while the window is inactive.
bool EditWidget::holdsFocus() const {
    return wantsFocus_ || parentWidget()->focusWidget() == this;
}

void EditWidget::dropFocus() {
    // Cleared first, or a mere request would pass for focus below and the window would take the
    // keyboard from another field.
    wantsFocus_ = false;
    if (holdsFocus())
        parentWidget()->setFocus();
}

void EditWidget::follow() {
    if (!input_ || !input_->isShown()) {
        // A widget that is already hidden keeps its pending request, which is how focus asked for
        // before the first showing survives.
        if (!isHidden()) {
            dropFocus();
            hide();
        }
        return;
    }
    const double density = devicePixelRatioF();
    QRect place = (input_->stageTransform() * QTransform::fromScale(1 / density, 1 / density))
                      .mapRect(input_->localBounds())
                      .toRect();
    int topMargin = 0;
    if (!input_->isMultiline()) {
        // With 7 pixels to spare the text moves down by 3. With -4 the widget grows by 2 above and
        // 2 below, so that a line taller than its viewport is not cut.
        const int spare = place.height() - toInt(std::ceil(document()->size().height()));
        topMargin = std::max(spare / 2, 0);
        if (spare < 0)
            place.adjust(0, spare / 2, 0, spare / 2 - spare);
    }
    if (viewportMargins().top() != topMargin)
        setViewportMargins(0, topMargin, 0, 0);
    setGeometry(place);
    show();
    // The request is cleared before `setFocus`, because that runs the focus listeners at once and
    // they may make a new one.
    if (std::exchange(wantsFocus_, false)) {
        setFocus();
        QGuiApplication::inputMethod()->show();
    }
}

bool EditWidget::event(QEvent* event) {
    // The widget is freed inside this call, after `release`.
    if (event->type() == QEvent::DeferredDelete)
        return QTextEdit::event(event);
    // Events can nest. While the depth is above 0, `noticeEdit` leaves `edited_` set for the outer
    // event.
    ++eventDepth_;
    const bool handled = QTextEdit::event(event);
    --eventDepth_;
    if (event->type() == QEvent::FocusIn) {
        // Keys held down since before the focus came are ignored until a fresh press.
        sawFreshKey_ = false;
        announce(Events::FocusIn);
    } else if (event->type() == QEvent::FocusOut) {
        announce(Events::FocusOut);
    } else if (event->type() == QEvent::InputMethodQuery && input_) {
        // Set after the base class has filled in its answers, so that this one stands.
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnterKeyType,
                                                              input_->settings().returnKey);
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
        noticeEdit();
    }
    return handled;
}

bool EditWidget::viewportEvent(QEvent* event) {
    const bool isButton =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // The back button belongs to the window, not to the editor.
    if (isButton && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton)
        return QCoreApplication::sendEvent(parentWidget(), event);
    const bool handled = QTextEdit::viewportEvent(event);
    // The middle button pastes.
    if (isButton)
        noticeEdit();
    return handled;
}

// Returns whether the widget is done with the key.
bool EditWidget::handOver(QKeyEvent& event, EventType<KeyEvent> type) {
    KeyEvent key = translateKey(event);
    if (key.keyCode == KeyCode::Back || key.keyCode == KeyCode::Escape || (key.ctrl && key.keyCode == 'Q')) {
        Runtime::current().key(type, key);
        return true;
    }
    Runtime::current().handle([&] {
        if (input_)
            input_->dispatch(type, key);
    });
    // Enter ends here in a single line, since Qt would start a new paragraph. A destroyed input
    // also ends the key.
    return key.prevented || !input_ || (key.keyCode == KeyCode::Enter && !input_->isMultiline());
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    // The key that opened the scene may still be down.
    sawFreshKey_ = !Runtime::current().keyRepeats().repeats(*event) || sawFreshKey_;
    if (sawFreshKey_ && !handOver(*event, Events::KeyDown)) {
        if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier)
            redo();
        else
            QTextEdit::keyPressEvent(event);
    }
    event->accept();
}

void EditWidget::keyReleaseEvent(QKeyEvent* event) {
    // Called only so that the tracker learns of the release; the answer is not needed.
    Runtime::current().keyRepeats().repeats(*event);
    handOver(*event, Events::KeyUp);
    event->accept();
}

void EditWidget::insertFromMimeData(const QMimeData* source) {
    QString pasted = source->text();
    // A single line must stay one paragraph: "a\r\nb" is pasted as "a b".
    if (input_ && !input_->isMultiline())
        pasted.remove(u'\r').replace(u'\n', u' ');
    insertPlainText(pasted);
    ensureCursorVisible();
}

void EditWidget::announce(EventType<> type) {
    if (input_)
        Runtime::current().handle([&] {
            if (input_)
                input_->dispatch(type);
        });
}

// After the widget's own event, so that a listener is free to set the text.
void EditWidget::noticeEdit() {
    // The exchange comes last, so the flag is cleared only when the edit is really dealt with.
    if (eventDepth_ > 0 || !input_ || !std::exchange(edited_, false))
        return;
    // Runs before the comparison: a forbidden character is erased again and, with the text back as
    // it was, no change is announced.
    enforceLimits();
    if (const QString now = text(); std::exchange(knownText_, now) != now)
        announce(Events::Change);
}

void EditWidget::enforceLimits() {
    const InputSettings& settings = input_->settings();
    if (!settings.allowedChars.isEmpty()) {
        const QString typed = text();
        // Backwards, so that erasing does not shift the indexes still to be visited.
        for (qsizetype i = typed.size() - 1; i >= 0; --i) {
            if (!settings.allowedChars.contains(typed[i]))
                erase(i, i + 1);
        }
    }
    // What was just entered ends at the caret: its end gives way, not the older text behind it.
    const QString typed = text();
    // Text set by the program may exceed the limit and is then its own limit. For `maxChars` 5,
    // known text "abcd" and a two-unit emoji entered after "ab", the excess is 1 and the caret is
    // at 4. Capping "ab" plus emoji to 3 units leaves "ab", so units 2 to 4 go and "abcd" remains.
    const qsizetype excess = typed.size() - std::max<qsizetype>(settings.maxChars, knownText_.size());
    if (settings.maxChars > 0 && excess > 0) {
        const int caret = textCursor().position();
        erase(capByClusters(typed.left(caret), static_cast<int>(caret - excess)).size(), caret);
    }
}

void EditWidget::erase(qsizetype from, qsizetype to) {
    QTextCursor cursor(document());
    // Joins the user's own edit, so that one undo reverts both and does not bring back what was
    // erased.
    cursor.joinPreviousEditBlock();
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace Platform
