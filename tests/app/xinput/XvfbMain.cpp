// The real-input tests run on Qt's xcb platform under an Xvfb server of their own, started here
// on a free display number (-displayfd), so they need no display from outside. Settings and home
// are a fresh temporary folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AppTestSupport.h"
#include "app/toolkit/HeldInput.h"
#include "app/toolkit/WindowToolkit.h"

namespace {

// Starts Xvfb and returns its display number, or -1.
int StartXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the tests
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? -1 : std::atoi(number.c_str());
}

bool Listing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--gtest_list_tests") return true;
    }
    return false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Qt's xcb platform opens D-Bus (desktop theme, accessibility), whose library keeps a buffer for
// the whole process. Not ours: it must not fail these tests.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (Listing(argc, argv)) return RUN_ALL_TESTS();

    pid_t xvfb = -1;
    const int display = StartXvfb(xvfb);
    if (display < 0) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    qputenv("DISPLAY", (":" + std::to_string(display)).c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const apptest::PrivateHome home;
    if (!home.Made()) return 1;

    int result = 1;
    {
        QApplication app(argc, argv);
        ConfigureProgramFont();
        InstallNetWaitHook();
        result = RUN_ALL_TESTS();
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return result;
}
