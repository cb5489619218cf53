#pragma once
// The start window: a frameless 434 x 326 window whose header icons switch the four pages of
// main_window::kPages and close the program. Its handlers read controls, call a routine, write
// controls.

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "app/Settings.h"
#include "app/toolkit/QtPageControls.h"
#include "app/windows/WindowControls.h"
#include "resolvers/ChangbaResolver.h"
#include "resolvers/PlayUrlTable.h"

class QPlainTextEdit;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(const Settings& settings, PlayUrlTable& table);

    // The controls the resolver handlers work on: this window's, by layout name.
    QtPageControls& Controls() { return *m_controls; }

  signals:
    // The window has been closed: the program's loop ends.
    void closed();
    // OnCreated has run to its end.
    void createdHandlerFinished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BindHandlers();

    // Handlers. A member drops its window's name (MainWindow_OnCreated is OnCreated here); the
    // resolvers' routines keep their page's prefix (Changba_OnGet).
    void OnCreated();
    void ShowNotice();
    void ShowPage(int page);
    void OpenAboutWindow();
    void OpenServiceWindow();
    void Changba_OnCopy();
    // The 下载 buttons of the three pages: the box's text to the download browser.
    void DownloadFromBox(const QPlainTextEdit* resultBox);

    Settings m_settings;
    PlayUrlTable& m_table;
    ChangbaSettings m_changba;
    MainWindowControls m_ui{};
    std::optional<QtPageControls> m_controls;  // made once the controls are built
    QPixmap m_background;
    bool m_createdRun = false;
    bool m_closed = false;
};
