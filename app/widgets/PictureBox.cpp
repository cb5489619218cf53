/*
 * Paints one picture from a cached copy that is made again from its source whenever the box's size
 * differs.
 */
#include "app/widgets/PictureBox.h"

#include <QImage>
#include <QPainter>

PictureBox::PictureBox(const QString& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture) {}

const QPixmap& PictureBox::Scaled() {
    // Before the first paint the cached copy is empty, so its size differs too.
    if (m_scaled.size() != size()) {
        m_scaled =
            QPixmap(m_picture).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return m_scaled;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Scaled());
}
