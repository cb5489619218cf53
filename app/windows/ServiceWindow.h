#pragma once
// The customer-service window: the contact line and a browser showing the maker's service
// page. It has the system's frame and closes only through its title bar.

#include <QDialog>

#include "app/Settings.h"
#include "app/windows/WindowControls.h"

class ServiceWindow : public QDialog {
    Q_OBJECT
  public:
    ServiceWindow(const Settings& settings, QWidget* opener);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OpenServicePage();

    ServiceWindowControls m_ui{};
    QString m_pageAddress;
    bool m_pageOpened = false;
};
