/*
 * Turns a layout table into live widgets. BuildControls takes the rows in order, finds each row's
 * parent among the controls already built, has MakeControl create the widget for the row's kind,
 * then names and places it. The helpers above it set what the row alone decides: caption, colours,
 * frame and tab pages. Fitting a caption to its label is the one step put off, until the label's
 * first paint event.
 */
#include "app/layout/LayoutBuilder.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "app/browser/BrowserControl.h"
#include "app/toolkit/InputWhileDisabled.h"
#include "app/widgets/HyperlinkBox.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/PictureButton.h"
#include "app/widgets/TextBox.h"
#include "app/widgets/ThinLineEdit.h"

namespace {

QString Utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The first match wins, in the order magenta, blue, white; with none of these bits set the text is
// black, so kTextBlack needs no test of its own.
QColor TextColour(unsigned look) {
    if (look & kTextMagenta) return QColor(255, 0, 255);
    if (look & kTextBlue) return QColor(0, 0, 255);
    if (look & kTextWhite) return QColor(255, 255, 255);
    return QColor(0, 0, 0);
}

// Sets three roles because widgets differ in the one they draw text with: edit boxes use Text,
// labels WindowText and buttons ButtonText.
void ApplyTextColours(QWidget* widget, unsigned look) {
    QPalette palette = widget->palette();
    const QColor colour = TextColour(look);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    if (look & kWhiteBackground) palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

QWidget* MakeEdit(const ControlSpec& spec, QWidget* parent) {
    if (spec.kind == ControlKind::LineEdit) {
        QLineEdit* edit =
            (spec.look & kBorderThin) ? new ThinLineEdit(parent) : new QLineEdit(parent);
        edit->setText(Utf8(spec.caption));
        // Adding kWhiteBackground here gives every edit box a white base, whatever its row says.
        ApplyTextColours(edit, spec.look | kWhiteBackground);
        return edit;
    }
    auto* edit = new TextBox((spec.look & kInputBox) ? TextBox::Role::Input : TextBox::Role::Result,
                             Utf8(spec.caption), parent);
    ApplyTextColours(edit, spec.look | kWhiteBackground);
    if (spec.look & kBorderThin) {
        edit->setFrameStyle(QFrame::Box | QFrame::Plain);
        edit->setLineWidth(1);
        // A plain frame is drawn in the window-text colour.
        QPalette palette = edit->palette();
        // Must come after ApplyTextColours, which gave this role the text colour. The typed text
        // is drawn with the Text role and so keeps its own colour.
        palette.setColor(QPalette::WindowText, QColor(122, 122, 122));
        edit->setPalette(palette);
    } else if (spec.look & kBorderSunken) {
        edit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        edit->setLineWidth(2);
    }
    return edit;
}

// A one-line caption wider than its label is drawn a pixel or two smaller, so that it shows
// whole in the place the layout gives it.
void FitCaption(QLabel* label, int width) {
    QFont font = label->font();
    const int full = font.pixelSize();
    // A font of 12 pixels is tried at 12, 11 and 10. The loop stops at the first size that fits;
    // if none does, the caption stays at 10 and may still be cut off.
    for (int size = full; size >= full - 2 && size > 0; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= width) break;
    }
    if (font.pixelSize() != full) label->setFont(font);
}

// Fits the caption just before the label first paints: measuring text loads the fonts, which
// the window's start-up need not wait for, and painting loads them anyway.
class FitBeforeFirstPaint : public QObject {
  public:
    // The label is the filter's parent, so the filter needs no other owner and is deleted with the
    // label.
    FitBeforeFirstPaint(QLabel* label, int width) : QObject(label), m_width(width) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed before fitting, so the work is done once and the repaint that a changed font
            // causes does not come back here.
            watched->removeEventFilter(this);
            FitCaption(static_cast<QLabel*>(watched), m_width);
        }
        // False lets the paint event go on to the label, which then draws with the fitted font.
        return false;
    }

  private:
    int m_width;
};

QLabel* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Outside text (the notice) must never be taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(Utf8(spec.caption));
    label->setWordWrap(spec.look & kWordWrap);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ApplyTextColours(label, spec.look);
    // Wrapped captions have more lines to use and are left alone. pixelSize() is -1 for a font
    // sized in points, which gives FitCaption no size to count down from. The width comes from the
    // row because the label gets its geometry only later, in BuildControls.
    if (!(spec.look & kWordWrap) && label->font().pixelSize() > 0) {
        new FitBeforeFirstPaint(label, spec.rect.width());
    }
    return label;
}

QWidget* MakeTabControl(const ControlSpec& spec, QWidget* parent) {
    auto* tabs = new QStackedWidget(parent);
    // The order of the titles gives the page numbers that rows refer to: "首页|唱吧|美拍|快手" makes pages
    // 0 to 3. An empty caption still makes one page, with an empty title.
    const QStringList titles = Utf8(spec.caption).split(QLatin1Char('|'));
    for (const QString& title : titles) {
        auto* page = new QWidget(tabs);
        page->setWindowTitle(title);
        tabs->addWidget(page);
    }
    return tabs;
}

QWidget* MakeControl(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::PictureButton:
            return new PictureButton(Utf8(spec.pictures[0]), Utf8(spec.pictures[1]),
                                     Utf8(spec.pictures[2]), parent);
        case ControlKind::PushButton:
            return new QPushButton(Utf8(spec.caption), parent);
        case ControlKind::TabControl:
            return MakeTabControl(spec, parent);
        case ControlKind::LineEdit:
        case ControlKind::TextEdit:
            return MakeEdit(spec, parent);
        case ControlKind::DropDownList: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            return combo;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(Utf8(spec.caption), parent);
            radio->setChecked(spec.look & kChecked);
            ApplyTextColours(radio, spec.look);
            return radio;
        }
        case ControlKind::TransparentLabel:
            return MakeLabel(spec, parent);
        case ControlKind::BandLabel: {
            QLabel* label = MakeLabel(spec, parent);
            label->setAutoFillBackground(true);
            // The caption's leading blanks are meant to set it in from the band's edge, which
            // lies outside the window; blanks of this font are too narrow for that alone.
            label->setIndent(12);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor(47, 47, 47));
            label->setPalette(palette);
            return label;
        }
        case ControlKind::HyperlinkBox:
            return new HyperlinkBox(Utf8(spec.caption), parent);
        case ControlKind::PictureBox:
            return new PictureBox(Utf8(spec.pictures[0]), parent);
        case ControlKind::DownloadBrowser:
            return new BrowserControl(BrowserControl::Mode::Download, parent);
        case ControlKind::PageBrowser:
            return new BrowserControl(BrowserControl::Mode::Page, parent);
    }
    return nullptr;
}

}  // namespace

ControlIndex BuildControls(QWidget* window, Layout layout) {
    ControlIndex built;
    for (const ControlSpec& spec : layout) {
        QWidget* parent = window;
        if (spec.parent) {
            // Only rows already built can be found, so a parent's row must stand before its
            // children's. A name that is not found puts the control directly on the window.
            parent = built.value(QString::fromUtf8(spec.parent), window);
            if (auto* tabs = qobject_cast<QStackedWidget*>(parent)) {
                // Children of a tab control belong to one of its pages, not to the stack itself,
                // so that they show and hide with the page. The number counts from 0 and must be
                // below the number of titles, as widget() returns null beyond that.
                parent = tabs->widget(spec.page);
            }
        }
        QWidget* control = MakeControl(spec, parent);
        control->setObjectName(QString::fromUtf8(spec.name));
        control->setGeometry(spec.rect);
        DropInputMadeWhileDisabled(control);
        // Names must be unique within a table: a second control of the same name would replace the
        // first in the index, and later rows naming it as parent would land in the second.
        built.insert(control->objectName(), control);
    }
    return built;
}
