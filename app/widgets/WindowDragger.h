#pragma once
// Lets the user move a frameless window by pressing the mouse in its band (window coordinates)
// and dragging. Installed on the window; presses on child controls stay theirs.

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

class WindowDragger : public QObject {
    Q_OBJECT
  public:
    WindowDragger(QWidget* window, const QRect& band);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
    QRect m_band;
    bool m_dragging = false;
    QPoint m_grabOffset;  // pointer position in the window when the drag began
};
