#include "app/toolkit/WindowToolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>

#include "app/toolkit/QtText.h"

void OpenWindow(const std::function<std::unique_ptr<QDialog>()>& load) {
    std::unique_ptr<QDialog> window = load();
    if (window) window->exec();
}

void CloseWindow(QWidget* window) {
    if (window) window->close();
}

void SetClipboardText(const Text& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

bool ApplyVisualStyle(int style) {
    if (style != 3) return false;
    if (QApplication::style() &&
        QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    return QApplication::setStyle(QStringLiteral("Fusion")) != nullptr;
}

int ComboItemCount(QComboBox* combo) { return combo ? combo->count() : 0; }

void ComboAddItem(QComboBox* combo, const Text& label) {
    if (!combo) return;
    const QSignalBlocker blocker(combo);
    combo->addItem(ToQString(label));
}

void ComboClear(QComboBox* combo) {
    if (!combo) return;
    const QSignalBlocker blocker(combo);
    combo->clear();
}

void ConfigureProgramFont() {
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
}

namespace {

QWidget* FindIn(QWidget* parent, const QString& name) {
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && widget->objectName() == name) return widget;
    }
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        if (QWidget* found = FindIn(widget, name)) return found;
    }
    return nullptr;
}

}  // namespace

QWidget* FindControl(QWidget* window, const char* name) {
    if (!window || !name) return nullptr;
    return FindIn(window, QString::fromUtf8(name));
}
