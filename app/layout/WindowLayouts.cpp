/*
 * Holds the three window layouts as constant tables and hands each out as a span, without copying.
 * The tables last for the whole run, so a span stays valid however long it is kept. BuildControls
 * reads a table from top to bottom, which makes the row order matter twice: a parent must come
 * before the rows that name it, and among controls with the same parent a later one is drawn over
 * an earlier one. Coordinates count from the parent's corner, so moving a parent moves its
 * children too.
 */
#include "app/layout/WindowLayouts.h"

#include "app/layout/Pictures.h"
#include "resolvers/ControlNames.h"

namespace {

using K = ControlKind;
using namespace pictures;
namespace mw = main_window;
namespace aw = about_window;
namespace sw = service_window;

// Page controls are placed from the top-left corner of the page control.
// clang-format off
constexpr ControlSpec kMainWindow[] = {
    {mw::kHomeIcon, K::PictureButton, nullptr, 0, {72, 8, 48, 48}, nullptr, kPlain, {kHome, kGrid, nullptr}},
    {mw::kChangbaIcon, K::PictureButton, nullptr, 0, {136, 8, 48, 48}, nullptr, kPlain, {kChangba, kChangba, nullptr}},
    {mw::kMeipaiIcon, K::PictureButton, nullptr, 0, {200, 8, 48, 48}, nullptr, kPlain, {kMeipai, kMeipai, nullptr}},
    {mw::kKuaishouIcon, K::PictureButton, nullptr, 0, {264, 8, 48, 48}, nullptr, kPlain, {kKuaishou, kKuaishou, nullptr}},
    {mw::kCloseIcon, K::PictureButton, nullptr, 0, {396, 1, 37, 20}, nullptr, kPlain, {kClose, kCloseHover, kClosePressed}},
    {mw::kPages, K::TabControl, nullptr, 0, {3, 61, 429, 267}, "首页|唱吧|美拍|快手", kPlain, {}},

    // 首页
    {mw::kPoster, K::PictureBox, mw::kPages, 0, {5, 0, 191, 258}, nullptr, kPlain, {kPoster}},
    {mw::kNoticeLabel, K::TransparentLabel, mw::kPages, 0, {222, 135, 192, 48}, "", kWordWrap, {}},
    {mw::kMakerLink, K::HyperlinkBox, mw::kPages, 0, {277, 187, 72, 32}, "官方网站", kPlain, {}},
    {mw::kServiceButton, K::PushButton, mw::kPages, 0, {313, 227, 48, 24}, "客服", kPlain, {}},

    // 唱吧
    {mw::kShareLabel, K::TransparentLabel, mw::kPages, 1, {32, 23, 64, 24}, "唱吧MV地址：", kPlain, {}},
    {mw::kShareBox, K::LineEdit, mw::kPages, 1, {104, 25, 240, 23}, nullptr, kBorderThin | kTextMagenta, {}},
    {mw::kQualityList, K::DropDownList, mw::kPages, 1, {112, 70, 80, 20}, nullptr, kPlain, {}},
    {mw::kServer1, K::RadioButton, mw::kPages, 1, {200, 61, 64, 24}, "服务器1", kChecked | kTextBlack, {}},
    {mw::kServer2, K::RadioButton, mw::kPages, 1, {200, 85, 64, 24}, "服务器2", kTextBlack, {}},
    {mw::kChangbaGetButton, K::PushButton, mw::kPages, 1, {282, 61, 64, 24}, "获取", kPlain, {}},
    {mw::kChangbaDownloadButton, K::PushButton, mw::kPages, 1, {282, 86, 64, 24}, "下载", kPlain, {}},
    {mw::kChangbaResultLabel, K::TransparentLabel, mw::kPages, 1, {32, 120, 64, 24}, "下载MV地址：", kPlain, {}},
    {mw::kChangbaResultBox, K::TextEdit, mw::kPages, 1, {104, 122, 240, 62}, nullptr, kBorderThin | kTextBlue, {}},
    {mw::kCopyButton, K::PushButton, mw::kPages, 1, {304, 192, 64, 24}, "复制", kPlain, {}},

    // 美拍
    {mw::kMeipaiLabel, K::TransparentLabel, mw::kPages, 2, {79, 45, 80, 16}, "美拍视频地址：", kPlain, {}},
    {mw::kMeipaiInputBox, K::TextEdit, mw::kPages, 2, {79, 65, 208, 32}, nullptr, kBorderSunken | kTextBlack | kInputBox, {}},
    {mw::kMeipaiGetButton, K::PushButton, mw::kPages, 2, {311, 73, 56, 32}, "获取", kPlain, {}},
    {mw::kMeipaiResultLabel, K::TransparentLabel, mw::kPages, 2, {79, 102, 96, 16}, "视频下载地址：", kPlain, {}},
    {mw::kMeipaiResultBox, K::TextEdit, mw::kPages, 2, {78, 121, 208, 40}, nullptr, kBorderSunken | kTextBlack, {}},
    {mw::kMeipaiDownloadButton, K::PushButton, mw::kPages, 2, {310, 108, 56, 32}, "下载", kPlain, {}},

    // 快手
    {mw::kKuaishouLabel, K::TransparentLabel, mw::kPages, 3, {65, 28, 88, 16}, "快手视频地址：", kPlain, {}},
    {mw::kKuaishouInputBox, K::TextEdit, mw::kPages, 3, {64, 49, 240, 48}, nullptr, kBorderSunken | kTextBlack | kInputBox, {}},
    {mw::kKuaishouGetButton, K::PushButton, mw::kPages, 3, {319, 69, 72, 40}, "获取", kPlain, {}},
    {mw::kKuaishouResultLabel, K::TransparentLabel, mw::kPages, 3, {65, 93, 102, 32}, "快手视频下载地址：", kPlain, {}},
    {mw::kKuaishouResultBox, K::TextEdit, mw::kPages, 3, {63, 121, 241, 40}, nullptr, kBorderSunken | kTextBlack, {}},
    {mw::kKuaishouDownloadButton, K::PushButton, mw::kPages, 3, {319, 110, 72, 32}, "下载", kPlain, {}},

    // Belongs to no page and stands above the pages, so it shows on every page.
    {mw::kAboutButton, K::PushButton, nullptr, 0, {367, 288, 56, 24}, "关于", kPlain, {}},
    // The download browser lies wholly outside the window's area and is never seen.
    {mw::kDownloadBrowser, K::DownloadBrowser, nullptr, 0, {504, 312, 64, 80}, nullptr, kPlain, {}},
};
// clang-format on

// clang-format off
constexpr ControlSpec kAboutWindow[] = {
    {aw::kTitleBand, K::BandLabel, nullptr, 0, {-16, 0, 440, 30}, "    关于Qelvo助手", kTextWhite, {}},
    {aw::kPoster, K::PictureBox, nullptr, 0, {-8, 27, 304, 381}, nullptr, kPlain, {kPoster}},
    {aw::kUpdateDateLabel, K::TransparentLabel, aw::kPoster, 0, {24, 328, 138, 24}, "更新时间：2015.03.07", kPlain, {}},
    {aw::kVersionLabel, K::TransparentLabel, aw::kPoster, 0, {23, 354, 161, 16}, "主程序版本：Ysmer版（1.0.1）", kPlain, {}},
    {aw::kOkButton, K::PushButton, aw::kPoster, 0, {204, 340, 88, 32}, "确定", kPlain, {}},
};
// clang-format on

// clang-format off
constexpr ControlSpec kServiceWindow[] = {
    // The caption's contact number comes from the settings when the window is built.
    {sw::kContactLabel, K::TransparentLabel, nullptr, 0, {7, 4, 160, 16}, "客服QQ：", kPlain, {}},
    {sw::kServicePage, K::PageBrowser, nullptr, 0, {-8, 24, 480, 144}, nullptr, kPlain, {}},
};
// clang-format on

}  // namespace

// The page control stands at (3, 61), so the share box at (104, 25) on page 1 appears at (107, 86)
// in the window. The about button lies within the page control's area and has to stay after its
// row, or the pages would cover it. The two server buttons share page 1 as parent and so exclude
// each other, with the first one checked at the start. The download browser starts at x 504,
// beyond the window's width of 434.
Layout MainWindowLayout() { return kMainWindow; }
// The labels and the button are children of the poster, which starts at (-8, 27): the button at
// (204, 340) appears at (196, 367) and ends at (284, 399), just inside the 290 by 404 window. The
// title band runs from -16 to 424 and so spans the full width.
Layout AboutWindowLayout() { return kAboutWindow; }
// The page browser is larger than the 189 by 140 window: it spans -8 to 472 across and 24 to 168
// down, and the window's edges cut off the rest.
Layout ServiceWindowLayout() { return kServiceWindow; }
