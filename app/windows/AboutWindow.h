#pragma once
// The frameless About window: a title band, the poster, the update date and version, and 确定.
// Built afresh from its layout at every opening, centred over the window that opens it.

#include <QDialog>

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* opener);

  private:
    void OnOk();
};
