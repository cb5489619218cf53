/*
 * Each operation looks a widget up by name and casts it to the kind it can work on. An unknown
 * name, a destroyed widget or a wrong kind makes a write do nothing and a read return a neutral
 * value: empty text, false, -1 or 0. Writes of text, captions and combo items block the widget's
 * signals until they return, and texts are converted as they enter or leave the widget.
 */
#include "app/toolkit/QtPageControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/toolkit/QtText.h"

namespace {

// A label shows a few lines at most, but lays out its whole text at every paint: a notice of
// megabytes would freeze the window each time it is drawn. What it can show is kept.
QString VisiblePart(QString text) {
    constexpr qsizetype kMostShown = 4096;
    if (text.size() <= kMostShown) return text;
    qsizetype end = kMostShown;
    // A surrogate pair at indexes 4095 and 4096 would be split by the cut, so the end moves back
    // to 4095 and the whole pair goes.
    if (text.at(end - 1).isHighSurrogate()) --end;  // never half a character
    text.truncate(end);
    return text;
}

}  // namespace

QtPageControls::QtPageControls(const ControlIndex& controls) {
    // try_emplace keeps the first widget stored under a name; a later one with the same name is
    // ignored.
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        m_controls.try_emplace(it.key().toStdString(), it.value());
}

QWidget* QtPageControls::Find(const char* name) const {
    // The map's transparent comparison looks up the C string without building a std::string. The
    // QPointer found reads as null once its widget has been destroyed, so callers need only one
    // null check.
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second.data();
}

Text QtPageControls::Content(const char* editBox) {
    QWidget* widget = Find(editBox);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return FromQString(line->text());
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) return FromQString(box->toPlainText());
    return Text();
}

void QtPageControls::SetContent(const char* editBox, const Text& text) {
    QWidget* widget = Find(editBox);
    if (!widget) return;
    // The blocker silences the widget only for this scope, then restores the state it found, so
    // nested blocking stays intact.
    const QSignalBlocker blocker(widget);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(ToQString(text));
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        box->setPlainText(ToQString(text));
    }
}

void QtPageControls::SetDisabled(const char* control, bool disabled) {
    if (QWidget* widget = Find(control)) widget->setDisabled(disabled);
}

bool QtPageControls::IsChecked(const char* radioButton) {
    auto* button = qobject_cast<QAbstractButton*>(Find(radioButton));
    return button && button->isChecked();
}

void QtPageControls::SetVisible(const char* control, bool visible) {
    // The widget's own flag: a control on a page not shown now appears with its page.
    if (QWidget* widget = Find(control)) widget->setHidden(!visible);
}

int QtPageControls::CurrentItem(const char* comboBox) {
    auto* combo = qobject_cast<QComboBox*>(Find(comboBox));
    // -1 is also what Qt reports for a combo box with nothing chosen, so callers cannot tell that
    // from a missing one.
    return combo ? combo->currentIndex() : -1;
}

void QtPageControls::SetCurrentItem(const char* comboBox, int item) {
    auto* combo = qobject_cast<QComboBox*>(Find(comboBox));
    if (!combo) return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(item);
}

int QtPageControls::ComboItemCount(const char* comboBox) {
    auto* combo = qobject_cast<QComboBox*>(Find(comboBox));
    return combo ? combo->count() : 0;
}

void QtPageControls::ComboAddItem(const char* comboBox, const Text& label) {
    auto* combo = qobject_cast<QComboBox*>(Find(comboBox));
    if (!combo) return;
    // Qt makes the first item added to an empty combo box the current one; blocked, that change of
    // index is not announced.
    const QSignalBlocker blocker(combo);
    combo->addItem(ToQString(label));
}

void QtPageControls::ComboClear(const char* comboBox) {
    auto* combo = qobject_cast<QComboBox*>(Find(comboBox));
    if (!combo) return;
    const QSignalBlocker blocker(combo);
    combo->clear();
}

Text QtPageControls::Caption(const char* control) {
    QWidget* widget = Find(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQString(button->text());
    return Text();
}

void QtPageControls::SetCaption(const char* control, const Text& text) {
    QWidget* widget = Find(control);
    if (!widget) return;
    const QSignalBlocker blocker(widget);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Only labels are cut, so Caption then returns the shortened text, not the one passed in.
        label->setText(VisiblePart(ToQString(text)));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQString(text));
    }
}
