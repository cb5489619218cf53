#pragma once
// A picture scaled to fill the box, its proportions not kept. The picture is read and scaled
// when the box is first painted, so that building a window decodes nothing.

#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const QString& picture, QWidget* parent);

    // The picture as drawn: scaled to the box's size.
    const QPixmap& Scaled();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_picture;
    QPixmap m_scaled;
};
