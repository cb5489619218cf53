#include "app/layout/WindowLayouts.h"

#include "app/layout/Pictures.h"

namespace {

using K = ControlKind;
using namespace pictures;
constexpr const char* kTabs = "选择夹1";

// Page controls are placed from the top-left corner of 选择夹1.
constexpr ControlSpec kMainWindow[] = {
    {"图形按钮6",
     K::PictureButton,
     nullptr,
     0,
     {72, 8, 48, 48},
     nullptr,
     kPlain,
     {kHome, kGrid, nullptr}},
    {"图形按钮7",
     K::PictureButton,
     nullptr,
     0,
     {136, 8, 48, 48},
     nullptr,
     kPlain,
     {kChangba, kChangba, nullptr}},
    {"图形按钮2",
     K::PictureButton,
     nullptr,
     0,
     {200, 8, 48, 48},
     nullptr,
     kPlain,
     {kMeipai, kMeipai, nullptr}},
    {"图形按钮5",
     K::PictureButton,
     nullptr,
     0,
     {264, 8, 48, 48},
     nullptr,
     kPlain,
     {kKuaishou, kKuaishou, nullptr}},
    {"图形按钮1",
     K::PictureButton,
     nullptr,
     0,
     {396, 1, 37, 20},
     nullptr,
     kPlain,
     {kClose, kCloseHover, kClosePressed}},
    {kTabs, K::TabControl, nullptr, 0, {3, 61, 429, 267}, "首页|唱吧|美拍|快手", kPlain, {}},

    // 首页
    {"图片框1", K::PictureBox, kTabs, 0, {5, 0, 191, 258}, nullptr, kPlain, {kPoster}},
    {"透明标签7", K::TransparentLabel, kTabs, 0, {222, 135, 192, 48}, "", kWordWrap, {}},
    {"超级链接框1", K::HyperlinkBox, kTabs, 0, {277, 187, 72, 32}, "官方网站", kPlain, {}},
    {"按钮9", K::PushButton, kTabs, 0, {313, 227, 48, 24}, "客服", kPlain, {}},

    // 唱吧
    {"透明标签1", K::TransparentLabel, kTabs, 1, {32, 23, 64, 24}, "唱吧MV地址：", kPlain, {}},
    {"编辑框1", K::LineEdit, kTabs, 1, {104, 25, 240, 23}, nullptr, kBorderThin | kTextMagenta, {}},
    {"组合框1", K::DropDownList, kTabs, 1, {112, 70, 80, 20}, nullptr, kPlain, {}},
    {"单选框1", K::RadioButton, kTabs, 1, {200, 61, 64, 24}, "服务器1", kChecked | kTextBlack, {}},
    {"单选框2", K::RadioButton, kTabs, 1, {200, 85, 64, 24}, "服务器2", kTextBlack, {}},
    {"按钮1", K::PushButton, kTabs, 1, {282, 61, 64, 24}, "获取", kPlain, {}},
    {"按钮3", K::PushButton, kTabs, 1, {282, 86, 64, 24}, "下载", kPlain, {}},
    {"透明标签2", K::TransparentLabel, kTabs, 1, {32, 120, 64, 24}, "下载MV地址：", kPlain, {}},
    {"编辑框2", K::TextEdit, kTabs, 1, {104, 122, 240, 62}, nullptr, kBorderThin | kTextBlue, {}},
    {"按钮2", K::PushButton, kTabs, 1, {304, 192, 64, 24}, "复制", kPlain, {}},

    // 美拍
    {"透明标签3", K::TransparentLabel, kTabs, 2, {79, 45, 80, 16}, "美拍视频地址：", kPlain, {}},
    {"编辑框3",
     K::TextEdit,
     kTabs,
     2,
     {79, 65, 208, 32},
     nullptr,
     kBorderSunken | kTextBlack | kInputBox,
     {}},
    {"按钮5", K::PushButton, kTabs, 2, {311, 73, 56, 32}, "获取", kPlain, {}},
    {"透明标签4", K::TransparentLabel, kTabs, 2, {79, 102, 96, 16}, "视频下载地址：", kPlain, {}},
    {"编辑框4", K::TextEdit, kTabs, 2, {78, 121, 208, 40}, nullptr, kBorderSunken | kTextBlack, {}},
    {"按钮6", K::PushButton, kTabs, 2, {310, 108, 56, 32}, "下载", kPlain, {}},

    // 快手
    {"透明标签5", K::TransparentLabel, kTabs, 3, {65, 28, 88, 16}, "快手视频地址：", kPlain, {}},
    {"编辑框5",
     K::TextEdit,
     kTabs,
     3,
     {64, 49, 240, 48},
     nullptr,
     kBorderSunken | kTextBlack | kInputBox,
     {}},
    {"按钮7", K::PushButton, kTabs, 3, {319, 69, 72, 40}, "获取", kPlain, {}},
    {"透明标签6",
     K::TransparentLabel,
     kTabs,
     3,
     {65, 93, 102, 32},
     "快手视频下载地址：",
     kPlain,
     {}},
    {"编辑框6", K::TextEdit, kTabs, 3, {63, 121, 241, 40}, nullptr, kBorderSunken | kTextBlack, {}},
    {"按钮8", K::PushButton, kTabs, 3, {319, 110, 72, 32}, "下载", kPlain, {}},

    // Belongs to no page and stands above 选择夹1, so it shows on every page.
    {"按钮4", K::PushButton, nullptr, 0, {367, 288, 56, 24}, "关于", kPlain, {}},
    // The download browser lies wholly outside the window's area and is never seen.
    {"超文本浏览框1", K::DownloadBrowser, nullptr, 0, {504, 312, 64, 80}, nullptr, kPlain, {}},
};

constexpr ControlSpec kAboutWindow[] = {
    {"标签1", K::BandLabel, nullptr, 0, {-16, 0, 440, 30}, "    关于Qelvo助手", kTextWhite, {}},
    {"图片框1", K::PictureBox, nullptr, 0, {-8, 27, 304, 381}, nullptr, kPlain, {kPoster}},
    {"透明标签2",
     K::TransparentLabel,
     "图片框1",
     0,
     {24, 328, 138, 24},
     "更新时间：2015.03.07",
     kPlain,
     {}},
    {"透明标签1",
     K::TransparentLabel,
     "图片框1",
     0,
     {23, 354, 161, 16},
     "主程序版本：Ysmer版（1.0.1）",
     kPlain,
     {}},
    {"按钮1", K::PushButton, "图片框1", 0, {204, 340, 88, 32}, "确定", kPlain, {}},
};

constexpr ControlSpec kServiceWindow[] = {
    // The caption's contact number comes from the settings when the window is built.
    {"透明标签1", K::TransparentLabel, nullptr, 0, {7, 4, 160, 16}, "客服QQ：", kPlain, {}},
    {"超文本浏览框1", K::PageBrowser, nullptr, 0, {-8, 24, 480, 144}, nullptr, kPlain, {}},
};

}  // namespace

Layout MainWindowLayout() { return kMainWindow; }
Layout AboutWindowLayout() { return kAboutWindow; }
Layout ServiceWindowLayout() { return kServiceWindow; }
