// The yardstick for start-up: a plain Qt Widgets window holding the program's controls at the
// same places, with its pictures read from the same compiled-in files and drawn the same way
// (background scaled behind the window, five picture buttons, the poster), and nothing else:
// none of the program's own libraries.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <utility>

namespace {

// Drawn from its picture, read at the first paint.
class PictureButton : public QAbstractButton {
  public:
    PictureButton(const QString& picture, QWidget* parent)
        : QAbstractButton(parent), m_path(picture) {
        // A click leaves the keyboard focus where it was, for instance in a text box.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        // Qt repaints the button whenever the mouse enters or leaves it, so paintEvent runs more
        // often than the window's own painting asks for.
        setAttribute(Qt::WA_Hover);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The null test makes the read happen once; a picture that fails to load stays null and is
        // tried again at the next paint.
        if (m_picture.isNull()) m_picture = QPixmap(m_path);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is stretched to the button's rectangle on each paint, unlike PictureBox,
        // which keeps a scaled copy.
        painter.drawPixmap(rect(), m_picture);
    }

  private:
    QString m_path;
    QPixmap m_picture;
};

// Its picture scaled to the box, at the first paint.
class PictureBox : public QWidget {
  public:
    PictureBox(const QString& picture, QWidget* parent) : QWidget(parent), m_path(picture) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        // An empty pixmap has size 0 x 0, so the first paint always gets here; later paints reuse
        // the copy until the box changes size.
        if (m_scaled.size() != size()) {
            m_scaled =
                QPixmap(m_path).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_scaled);
    }

  private:
    QString m_path;
    QPixmap m_scaled;
};

// The window with its background picture scaled behind it at the first paint.
class Window : public QWidget {
  public:
    Window() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        // The window's size is fixed at 434 x 326, so one scaling serves all later paints.
        if (m_background.size() != size()) {
            m_background = QPixmap::fromImage(
                QImage(QStringLiteral(":/assets/background.png"))
                    .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }

  private:
    QPixmap m_background;
};

// Builds a control with its parent as the last constructor argument, where Qt's widgets expect it:
// Place<QLabel>(parent, rect, text) calls QLabel(text, parent). The parent owns and deletes the
// control, so callers may drop the returned pointer. The rectangle is x, y, width, height within
// the parent.
template <typename Control, typename... Arguments>
Control* Place(QWidget* parent, QRect rect, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setGeometry(rect);
    return control;
}

QLabel* Caption(QWidget* parent, QRect rect, const QString& text) {
    auto* label = Place<QLabel>(parent, rect, text);
    // Without this the label would guess the format and could read text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPlainTextEdit* TextBox(QWidget* parent, QRect rect) {
    auto* edit = Place<QPlainTextEdit>(parent, rect);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    // A size in pixels, not points, keeps the text the same height against the fixed rectangles
    // whatever the screen's logical resolution.
    font.setPixelSize(12);
    QApplication::setFont(font);

    // Declared after app, so it is destroyed first, together with its child controls, while the
    // application object still exists.
    Window window;
    window.setWindowTitle(QStringLiteral("bare window"));
    const QIcon icon(QStringLiteral(":/assets/meipai.png"));
    window.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    window.setFixedSize(434, 326);
    window.move(50, 50);

    Place<PictureButton>(&window, {72, 8, 48, 48}, QStringLiteral(":/assets/home.png"));
    Place<PictureButton>(&window, {136, 8, 48, 48}, QStringLiteral(":/assets/changba.png"));
    Place<PictureButton>(&window, {200, 8, 48, 48}, QStringLiteral(":/assets/meipai.png"));
    Place<PictureButton>(&window, {264, 8, 48, 48}, QStringLiteral(":/assets/kuaishou.png"));
    Place<PictureButton>(&window, {396, 1, 37, 20}, QStringLiteral(":/assets/close.png"));

    // The stack ends at y = 61 + 267 = 328, so its last two rows fall below the window's 326 and
    // are clipped.
    auto* pages = Place<QStackedWidget>(&window, {3, 61, 429, 267});
    QWidget* page[4];
    // The reference lets the loop fill the array. The first page added becomes the current one, so
    // page[0] is shown and the controls of the other three are built but not painted.
    for (QWidget*& p : page) {
        p = new QWidget(pages);
        pages->addWidget(p);
    }

    Place<PictureBox>(page[0], {5, 0, 191, 258}, QStringLiteral(":/assets/poster.jpg"));
    // Stays empty here, since nothing is fetched to fill it.
    Caption(page[0], {222, 135, 192, 48}, QString())->setWordWrap(true);
    QLabel* link = Caption(page[0], {277, 187, 72, 32}, QStringLiteral("官方网站"));
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    // font() and palette() return constant references, so each is copied, changed and set back.
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    QPalette blue = link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(blue);
    Place<QPushButton>(page[0], {313, 227, 48, 24}, QStringLiteral("客服"));

    Caption(page[1], {32, 23, 64, 24}, QStringLiteral("唱吧MV地址："));
    Place<QLineEdit>(page[1], {104, 25, 240, 23})->setFrame(false);
    Place<QComboBox>(page[1], {112, 70, 80, 20});
    // Radio buttons with the same parent exclude each other, so checking one of this pair clears
    // the other without a button group.
    Place<QRadioButton>(page[1], {200, 61, 64, 24}, QStringLiteral("服务器1"))->setChecked(true);
    Place<QRadioButton>(page[1], {200, 85, 64, 24}, QStringLiteral("服务器2"));
    Place<QPushButton>(page[1], {282, 61, 64, 24}, QStringLiteral("获取"));
    Place<QPushButton>(page[1], {282, 86, 64, 24}, QStringLiteral("下载"));
    Caption(page[1], {32, 120, 64, 24}, QStringLiteral("下载MV地址："));
    TextBox(page[1], {104, 122, 240, 62});
    Place<QPushButton>(page[1], {304, 192, 64, 24}, QStringLiteral("复制"));

    Caption(page[2], {79, 45, 80, 16}, QStringLiteral("美拍视频地址："));
    TextBox(page[2], {79, 65, 208, 32});
    Place<QPushButton>(page[2], {311, 73, 56, 32}, QStringLiteral("获取"));
    Caption(page[2], {79, 102, 96, 16}, QStringLiteral("视频下载地址："));
    TextBox(page[2], {78, 121, 208, 40});
    Place<QPushButton>(page[2], {310, 108, 56, 32}, QStringLiteral("下载"));

    Caption(page[3], {65, 28, 88, 16}, QStringLiteral("快手视频地址："));
    TextBox(page[3], {64, 49, 240, 48});
    Place<QPushButton>(page[3], {319, 69, 72, 40}, QStringLiteral("获取"));
    Caption(page[3], {65, 93, 102, 32}, QStringLiteral("快手视频下载地址："));
    TextBox(page[3], {63, 121, 241, 40});
    Place<QPushButton>(page[3], {319, 110, 72, 32}, QStringLiteral("下载"));

    // A child of the window, not of a page, so it shows whichever page is current. It lies within
    // the stack's rectangle and stays visible because it is created later and so is stacked above
    // it.
    Place<QPushButton>(&window, {367, 288, 56, 24}, QStringLiteral("关于"));
    // Where the program keeps its (empty until first use) download browser.
    Place<QWidget>(&window, {504, 312, 64, 80});
    // Comes after the controls are placed, because a child added to a window already on the screen
    // would need its own show().
    window.show();
    return QApplication::exec();
}
