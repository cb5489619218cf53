/*
 * Replaces the style's frame with a line painted over the finished edit box.
 */
#include "app/widgets/ThinLineEdit.h"

#include <QPainter>

namespace {
const QColor kLine(122, 122, 122);
}  // namespace

ThinLineEdit::ThinLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
}

void ThinLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kLine);
    // A one-pixel outline reaches one pixel past its rectangle's size, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
