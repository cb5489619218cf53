/*
 * A label made to look like a link by its font, cursor and palette. Entering and leaving change
 * only the text colour; a left release inside the box announces the target and opens it.
 */
#include "app/widgets/HyperlinkBox.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {
const QColor kLinkBlue(0x00, 0x00, 0xFF);
const QColor kLinkHover(0x33, 0x99, 0xFF);
}  // namespace

HyperlinkBox::HyperlinkBox(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Markup in a caption is shown as typed, not interpreted.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    SetLinkColour(kLinkBlue);
}

void HyperlinkBox::SetLinkColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void HyperlinkBox::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the box after a press abandons the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // The signal is emitted even for an invalid target, which is then not opened.
        emit opened(m_target);
        if (m_target.isValid()) QDesktopServices::openUrl(m_target);
    }
    QLabel::mouseReleaseEvent(event);
}

void HyperlinkBox::enterEvent(QEnterEvent* event) {
    SetLinkColour(kLinkHover);
    QLabel::enterEvent(event);
}

void HyperlinkBox::leaveEvent(QEvent* event) {
    SetLinkColour(kLinkBlue);
    QLabel::leaveEvent(event);
}
