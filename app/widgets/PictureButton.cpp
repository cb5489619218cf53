/*
 * Chooses one of three pictures from the button's state and stretches it over the whole button.
 * Entering and leaving record the hover state and ask for a repaint, which loads a picture the
 * first time it is needed.
 */
#include "app/widgets/PictureButton.h"

#include <QEnterEvent>
#include <QPainter>

PictureButton::PictureButton(const QString& normal, const QString& hover, const QString& pressed,
                             QWidget* parent)
    : QAbstractButton(parent) {
    m_paths[0] = normal;
    m_paths[1] = hover.isEmpty() ? normal : hover;
    // Uses the hover path already settled above, so with both left empty all three states show the
    // normal picture.
    m_paths[2] = pressed.isEmpty() ? m_paths[1] : pressed;
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

const QPixmap& PictureButton::CurrentPicture() const {
    // Held down wins over hover.
    const int state = isDown() ? 2 : m_hovered ? 1 : 0;
    if (m_pictures[state].isNull()) m_pictures[state] = QPixmap(m_paths[state]);
    return m_pictures[state];
}

QSize PictureButton::sizeHint() const { return size(); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), CurrentPicture());
}

void PictureButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
