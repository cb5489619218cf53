#pragma once
// A caption that opens its target address in the desktop's web browser when clicked.

#include <QLabel>
#include <QUrl>

class HyperlinkBox : public QLabel {
    Q_OBJECT
  public:
    HyperlinkBox(const QString& caption, QWidget* parent);

    void SetTarget(const QUrl& target) { m_target = target; }
    const QUrl& Target() const { return m_target; }

  signals:
    // Emitted with the target just before it is handed to the desktop.
    void opened(const QUrl& target);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void SetLinkColour(const QColor& colour);

    QUrl m_target;
};
