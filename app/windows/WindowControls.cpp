/*
 * Turns the names carried by a built window's controls into a struct of typed pointers, one
 * function for each window. Each field comes from a RequireControl call that is given the window,
 * the expected widget class and a name constant. The layout has to be built first, as the
 * ServiceWindow constructor does with BuildControls, because a control that is not there yet
 * counts as lacking. The structs are plain pointers that own nothing, so they are of use only
 * while the window's controls exist.
 */
#include "app/windows/WindowControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "app/browser/BrowserControl.h"
#include "app/toolkit/FindControl.h"
#include "app/widgets/HyperlinkBox.h"
#include "app/widgets/PictureButton.h"
#include "resolvers/ControlNames.h"

MainWindowControls FindMainWindowControls(QWidget* w) {
    using namespace main_window;
    // The initializers have to follow the order in which MainWindowControls declares its members.
    // A member left out here still compiles and is simply null, so a new control needs a line in
    // both places.
    return {
        .homeIcon = RequireControl<PictureButton>(w, kHomeIcon),
        .changbaIcon = RequireControl<PictureButton>(w, kChangbaIcon),
        .meipaiIcon = RequireControl<PictureButton>(w, kMeipaiIcon),
        .kuaishouIcon = RequireControl<PictureButton>(w, kKuaishouIcon),
        .closeIcon = RequireControl<PictureButton>(w, kCloseIcon),
        .pages = RequireControl<QStackedWidget>(w, kPages),

        .noticeLabel = RequireControl<QLabel>(w, kNoticeLabel),
        .makerLink = RequireControl<HyperlinkBox>(w, kMakerLink),
        .serviceButton = RequireControl<QPushButton>(w, kServiceButton),

        .shareBox = RequireControl<QLineEdit>(w, kShareBox),
        .qualityList = RequireControl<QComboBox>(w, kQualityList),
        .server1 = RequireControl<QRadioButton>(w, kServer1),
        .server2 = RequireControl<QRadioButton>(w, kServer2),
        .changbaGetButton = RequireControl<QPushButton>(w, kChangbaGetButton),
        .changbaDownloadButton = RequireControl<QPushButton>(w, kChangbaDownloadButton),
        .changbaResultBox = RequireControl<QPlainTextEdit>(w, kChangbaResultBox),
        .copyButton = RequireControl<QPushButton>(w, kCopyButton),

        .meipaiInputBox = RequireControl<QPlainTextEdit>(w, kMeipaiInputBox),
        .meipaiGetButton = RequireControl<QPushButton>(w, kMeipaiGetButton),
        .meipaiResultBox = RequireControl<QPlainTextEdit>(w, kMeipaiResultBox),
        .meipaiDownloadButton = RequireControl<QPushButton>(w, kMeipaiDownloadButton),

        .kuaishouInputBox = RequireControl<QPlainTextEdit>(w, kKuaishouInputBox),
        .kuaishouGetButton = RequireControl<QPushButton>(w, kKuaishouGetButton),
        .kuaishouResultBox = RequireControl<QPlainTextEdit>(w, kKuaishouResultBox),
        .kuaishouDownloadButton = RequireControl<QPushButton>(w, kKuaishouDownloadButton),

        .aboutButton = RequireControl<QPushButton>(w, kAboutButton),
        .downloadBrowser = RequireControl<BrowserControl>(w, kDownloadBrowser),
    };
}

AboutWindowControls FindAboutWindowControls(QWidget* w) {
    return {.okButton = RequireControl<QPushButton>(w, about_window::kOkButton)};
}

ServiceWindowControls FindServiceWindowControls(QWidget* w) {
    // The ServiceWindow constructor appends the contact setting to this label's text right after
    // the look-up, so the layout's own text must already be in it.
    return {
        .contactLabel = RequireControl<QLabel>(w, service_window::kContactLabel),
        .servicePage = RequireControl<BrowserControl>(w, service_window::kServicePage),
    };
}
