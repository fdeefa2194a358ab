// The engine tests run on a virtual screen of their own: the browser engine draws through
// OpenGL on a real X server, which the offscreen platform of the other tests does not have.
// Xvfb picks a free display and names it on a pipe (-displayfd); it goes when the tests end.
#include "preview/EngineLoader.h"

#include <QApplication>
#include <QFont>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Qt WebEngine 6.4 itself deletes an object of its own through a pointer of a smaller type
// when a page goes (inside libQt6WebEngineCore, no frame of ours); AddressSanitizer would stop
// every test there. Only that check is off, and only in this program; the environment's
// options (leak checks) still apply.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

// Libraries stay loaded until the program ends, so that a leak report names the library a block
// came from: the OpenGL driver of the virtual screen is otherwise unloaded before the report
// and its blocks show as "unknown module", which no suppression can name.
extern "C" int dlclose(void*)
{
    return 0;
}

namespace {

class VirtualScreen {
public:
    VirtualScreen()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The display number and a line break, within a bounded wait.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty())
            display_ = ":" + number;
    }
    ~VirtualScreen()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no screen.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    VirtualScreen screen;
    if (screen.display().empty()) {
        fprintf(stderr, "Xvfb did not start (package xvfb)\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(screen.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir stateHome;
    qputenv("XDG_STATE_HOME", stateHome.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // The tests' own server on 127.0.0.1 is reached directly, whatever the machine's proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    EngineLoader::setModuleFolder(QStringLiteral(ZENFO_ENGINE_DIR));
    return RUN_ALL_TESTS();
}
