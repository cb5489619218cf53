#pragma once
// A window's layout as data: one row per control, read by BuildControls.

#include <QRect>
#include <span>

enum class ControlKind {
    PictureButton,  // pictures: normal, hover, pressed
    PushButton,
    TabControl,        // caption: the page titles joined by '|'; its pages have no tab row
    LineEdit,          // single-line edit box
    TextEdit,          // multi-line edit box
    DropDownList,      // combo box the user picks from and cannot type into
    RadioButton,       // radio buttons with one parent form one group
    TransparentLabel,  // draws only its caption, as plain text
    BandLabel,         // a label with its own background colour (a title band)
    HyperlinkBox,
    PictureBox,       // picture: scaled to fill, proportions not kept
    DownloadBrowser,  // browser control whose addresses become downloads
    PageBrowser,      // browser control showing pages
};

// Looks of a control, combined with |.
enum Look : unsigned {
    kPlain = 0,
    kBorderThin = 1u << 0,    // a single thin line
    kBorderSunken = 1u << 1,  // a sunken edge
    kTextMagenta = 1u << 2,
    kTextBlue = 1u << 3,
    kTextBlack = 1u << 4,
    kTextWhite = 1u << 5,
    kChecked = 1u << 6,
    kWordWrap = 1u << 7,
    kWhiteBackground = 1u << 8,
    kInputBox = 1u << 9,  // a multi-line box the user types an address into
};

struct ControlSpec {
    const char* name;  // layout name: also the widget's objectName
    ControlKind kind;
    const char* parent;   // nullptr: the window; else the layout name of an earlier control
    int page;             // for a tab-control parent: the page; otherwise unused
    QRect rect;           // x, y, w, h from the parent's top-left corner
    const char* caption;  // UTF-8; nullptr for none
    unsigned look;
    const char* pictures[3];  // resource paths: normal (or the picture), hover, pressed
};

using Layout = std::span<const ControlSpec>;
