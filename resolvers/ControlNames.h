#pragma once
// Every control's layout name, written here once. The name is also the widget's objectName; the
// layout tables, the handlers, the resolvers and the tests all name controls through these
// constants, so a misspelt name is a compile error. One namespace per window: the same layout
// name stands for different controls in different windows.

namespace main_window {

// The header band, above the pages.
inline constexpr const char* kHomeIcon = "图形按钮6";      // shows 首页
inline constexpr const char* kChangbaIcon = "图形按钮7";   // shows 唱吧
inline constexpr const char* kMeipaiIcon = "图形按钮2";    // shows 美拍
inline constexpr const char* kKuaishouIcon = "图形按钮5";  // shows 快手
inline constexpr const char* kCloseIcon = "图形按钮1";     // closes the program
inline constexpr const char* kPages = "选择夹1";           // the four pages, without a tab row

// 首页
inline constexpr const char* kPoster = "图片框1";
inline constexpr const char* kNoticeLabel = "透明标签7";  // the maker's notice, read at start
inline constexpr const char* kMakerLink = "超级链接框1";  // 官方网站
inline constexpr const char* kServiceButton = "按钮9";    // 客服: opens the service window

// 唱吧
inline constexpr const char* kShareLabel = "透明标签1";
inline constexpr const char* kShareBox = "编辑框1";  // the share-page address
inline constexpr const char* kQualityList = "组合框1";
inline constexpr const char* kServer1 = "单选框1";
inline constexpr const char* kServer2 = "单选框2";  // hidden when the answer has no second server
inline constexpr const char* kChangbaGetButton = "按钮1";       // 获取
inline constexpr const char* kChangbaDownloadButton = "按钮3";  // 下载
inline constexpr const char* kChangbaResultLabel = "透明标签2";
inline constexpr const char* kChangbaResultBox = "编辑框2";  // the MV's direct address
inline constexpr const char* kCopyButton = "按钮2";          // 复制

// 美拍
inline constexpr const char* kMeipaiLabel = "透明标签3";
inline constexpr const char* kMeipaiInputBox = "编辑框3";
inline constexpr const char* kMeipaiGetButton = "按钮5";
inline constexpr const char* kMeipaiResultLabel = "透明标签4";
inline constexpr const char* kMeipaiResultBox = "编辑框4";
inline constexpr const char* kMeipaiDownloadButton = "按钮6";

// 快手
inline constexpr const char* kKuaishouLabel = "透明标签5";
inline constexpr const char* kKuaishouInputBox = "编辑框5";
inline constexpr const char* kKuaishouGetButton = "按钮7";
inline constexpr const char* kKuaishouResultLabel = "透明标签6";
inline constexpr const char* kKuaishouResultBox = "编辑框6";
inline constexpr const char* kKuaishouDownloadButton = "按钮8";

// On every page.
inline constexpr const char* kAboutButton = "按钮4";              // 关于: opens the About window
inline constexpr const char* kDownloadBrowser = "超文本浏览框1";  // never seen: downloads only

}  // namespace main_window

namespace about_window {

inline constexpr const char* kTitleBand = "标签1";
inline constexpr const char* kPoster = "图片框1";  // the other controls stand on it
inline constexpr const char* kUpdateDateLabel = "透明标签2";
inline constexpr const char* kVersionLabel = "透明标签1";
inline constexpr const char* kOkButton = "按钮1";  // 确定: closes the window

}  // namespace about_window

namespace service_window {

inline constexpr const char* kContactLabel = "透明标签1";     // 客服QQ： and the number
inline constexpr const char* kServicePage = "超文本浏览框1";  // the maker's service page

}  // namespace service_window
