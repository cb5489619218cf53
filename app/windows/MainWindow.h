#pragma once
// The start window: a frameless 434 x 326 window whose header icons switch the four pages of
// main_window::kPages and close the program. Its handlers read controls, call a routine, write
// controls.

#include <QPixmap>
#include <QWidget>

#include "app/Settings.h"
#include "app/toolkit/QtPageControls.h"
#include "resolvers/ChangbaResolver.h"
#include "resolvers/PlayUrlTable.h"

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(const Settings& settings, PlayUrlTable& table);

    // The controls the resolver handlers work on: this window's, by layout name.
    QtPageControls& Controls() { return m_controls; }

  signals:
    // The window has been closed: the program's loop ends.
    void closed();
    // MainWindow_OnCreated has run to its end.
    void createdHandlerFinished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BindHandlers();

    void MainWindow_OnCreated();
    void ShowNotice();
    void ShowPage(int page);
    void ShowHomePage();
    void ShowChangbaPage();
    void ShowMeipaiPage();
    void ShowKuaishouPage();
    void CloseMainWindow();
    void OpenAboutWindow();
    void OpenServiceWindow();
    void Changba_OnCopy();
    // The 下载 buttons of the three pages: one routine, the box's text to the download browser.
    void DownloadFromBox(const char* resultBox);
    void Changba_OnDownload();
    void Meipai_OnDownload();
    void Kuaishou_OnDownload();

    Settings m_settings;
    PlayUrlTable& m_table;
    ChangbaSettings m_changba;
    QtPageControls m_controls;
    QPixmap m_background;
    bool m_createdRun = false;
    bool m_closed = false;
};
