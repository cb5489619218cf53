// The yardstick for start-up: a plain Qt Widgets window of the program's size, at the same
// place, with about forty controls like the program's, on four stacked pages.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

// The window is declared after the application, so it is destroyed first, as Qt requires of
// widgets. Each control made with new has a parent, which deletes it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(434, 326);
    window.move(50, 50);

    // Left edges run 72, 136, 200, 264, 328: a step of 64 leaves 16 pixels between buttons 48
    // wide.
    for (int i = 0; i < 5; ++i) {
        (new QPushButton(QStringLiteral("图%1").arg(i), &window))
            ->setGeometry(72 + 64 * i, 8, 48, 48);
    }
    // Created before the bottom row of controls, which overlap its area and stay visible because
    // later siblings are stacked on top.
    auto* pages = new QStackedWidget(&window);
    pages->setGeometry(3, 61, 429, 267);
    // The first page added becomes the current one; the other three stay hidden, but their
    // controls are still constructed.
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget(pages);
        pages->addWidget(page);
        for (int i = 0; i < 3; ++i) {
            (new QLabel(QStringLiteral("视频地址："), page))->setGeometry(20, 20 + 60 * i, 80, 16);
            (new QPlainTextEdit(page))->setGeometry(100, 20 + 60 * i, 200, 40);
            (new QPushButton(QStringLiteral("获取"), page))->setGeometry(320, 20 + 60 * i, 56, 32);
        }
    }
    (new QLineEdit(&window))->setGeometry(10, 300, 100, 20);
    (new QComboBox(&window))->setGeometry(120, 300, 80, 20);
    (new QRadioButton(QStringLiteral("服务器1"), &window))->setGeometry(210, 300, 70, 20);
    (new QPushButton(QStringLiteral("关于"), &window))->setGeometry(367, 288, 56, 24);
    window.show();
    return QApplication::exec();
}
