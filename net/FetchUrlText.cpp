#include "net/FetchUrlText.h"

#include "net/WinInet.h"
#include "text/TextToolkit.h"

namespace {

constexpr int kReadSize = 1000;

}  // namespace

Text FetchUrlText(const Text& address, const std::function<void()>& processPendingEvents) {
    Text buffer = BlankText(kReadSize);
    HINTERNET internet =
        InternetOpenA("", INTERNET_OPEN_TYPE_DIRECT, CharText(0).c_str(), CharText(0).c_str(), 0);
    HINTERNET request = InternetOpenUrlA(internet, address.c_str(), CharText(0).c_str(), 0,
                                         INTERNET_FLAG_RELOAD, 0);
    Text text;
    DWORD count = 0;
    // Only a read of 0 bytes ends the body; every failure shows up as one.
    do {
        if (processPendingEvents) processPendingEvents();
        InternetReadFile(request, buffer.data(), kReadSize, &count);
        // A NUL byte in the read ends its chunk, as it ends any text.
        text += LeftText(buffer, static_cast<int>(count));
    } while (count != 0);
    InternetCloseHandle(request);
    InternetCloseHandle(internet);
    return text;
}
