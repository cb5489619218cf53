/*
 * Thin wrappers over Qt's dialog, clipboard, style and font calls, each complete in itself.
 */
#include "app/toolkit/WindowToolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleFactory>

void OpenWindow(const std::function<std::unique_ptr<QDialog>()>& load) {
    // The dialog is owned here and destroyed on return, so nothing may keep a pointer to it. A
    // null result opens nothing.
    std::unique_ptr<QDialog> window = load();
    if (window) window->exec();
}

void CloseWindow(QWidget* window) {
    if (window) window->close();
}

void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool ApplyVisualStyle(int style) {
    if (style != 3) return false;
    // Fusion already in force counts as success and is not set again.
    if (QApplication::style() &&
        QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    return QApplication::setStyle(QStringLiteral("Fusion")) != nullptr;
}

void ConfigureProgramFont() {
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
}
