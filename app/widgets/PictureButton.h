#pragma once
// A button drawn only by its pictures: normal, while the pointer is over it, and while it is
// held down. It takes no keyboard focus and shows the hand pointer.

#include <QAbstractButton>
#include <QPixmap>

class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    // An empty hover picture falls back to normal, an empty pressed one to hover.
    PictureButton(const QString& normal, const QString& hover, const QString& pressed,
                  QWidget* parent);

    // The picture the button shows now.
    const QPixmap& CurrentPicture() const;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // Read when first drawn, so that building a window decodes nothing.
    QString m_paths[3];
    mutable QPixmap m_pictures[3];
    bool m_hovered = false;
};
