#pragma once
// Each window's controls as typed pointers, as a Designer form's m_ui gives them: looked up
// once after the window is built from its layout, then used without a name. A control the
// layout lacks stops the program at that look-up.

class BrowserControl;
class HyperlinkBox;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

struct MainWindowControls {
    PictureButton* homeIcon;
    PictureButton* changbaIcon;
    PictureButton* meipaiIcon;
    PictureButton* kuaishouIcon;
    PictureButton* closeIcon;
    QStackedWidget* pages;

    QLabel* noticeLabel;
    HyperlinkBox* makerLink;
    QPushButton* serviceButton;

    QLineEdit* shareBox;
    QComboBox* qualityList;
    QRadioButton* server1;
    QRadioButton* server2;
    QPushButton* changbaGetButton;
    QPushButton* changbaDownloadButton;
    QPlainTextEdit* changbaResultBox;
    QPushButton* copyButton;

    QPlainTextEdit* meipaiInputBox;
    QPushButton* meipaiGetButton;
    QPlainTextEdit* meipaiResultBox;
    QPushButton* meipaiDownloadButton;

    QPlainTextEdit* kuaishouInputBox;
    QPushButton* kuaishouGetButton;
    QPlainTextEdit* kuaishouResultBox;
    QPushButton* kuaishouDownloadButton;

    QPushButton* aboutButton;
    BrowserControl* downloadBrowser;
};
MainWindowControls FindMainWindowControls(QWidget* window);

struct AboutWindowControls {
    QPushButton* okButton;
};
AboutWindowControls FindAboutWindowControls(QWidget* window);

struct ServiceWindowControls {
    QLabel* contactLabel;
    BrowserControl* servicePage;
};
ServiceWindowControls FindServiceWindowControls(QWidget* window);
