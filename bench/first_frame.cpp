// first_frame: starts a program under the X server of $DISPLAY and measures,
// from just before exec, the time to its window's first map and first paint
// (XDamage), then its resident memory once idle and its context switches over
// an idle spell. Prints: map_ms paint_ms rss_kib context_switches
//
// Usage: first_frame [--idle SECONDS] PROGRAM [ARGS...]

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long statusField(const std::string &path, const std::string &field)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// Voluntary and involuntary switches of every thread of the process.
long contextSwitches(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long total = 0;
    if (DIR *dir = opendir(tasks.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string status = tasks + "/" + entry->d_name + "/status";
            total += statusField(status, "voluntary_ctxt_switches") + statusField(status, "nonvoluntary_ctxt_switches");
        }
        closedir(dir);
    }
    return total;
}

[[noreturn]] void fail(const char *what, pid_t child = 0)
{
    std::fprintf(stderr, "first_frame: %s\n", what);
    if (child > 0)
        kill(child, SIGKILL);
    std::exit(1);
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may be gone before its damage object is made
}

} // namespace

int main(int argc, char *argv[])
{
    double idleSeconds = 3.0;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleSeconds = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc)
        fail("usage: first_frame [--idle SECONDS] PROGRAM [ARGS...]");

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        fail("the X server has no DAMAGE extension");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        _exit(127);
    }

    double mapped = -1, painted = -1;
    Window window = 0;
    std::set<Window> created;
    while (painted < 0) {
        // generous: a program under callgrind starts some 50 times slower
        if (now() - start > 60000)
            fail("no first paint within 60 s", child);
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            created.insert(event.xcreatewindow.window);
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && mapped < 0 && created.count(event.xmap.window)) {
            mapped = now() - start;
            window = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<XDamageNotifyEvent &>(event);
            if (window && damage.drawable == window)
                painted = now() - start;
        }
    }

    // settle, then weigh and listen to the idle program
    usleep(1000 * 1000);
    const long rss = statusField("/proc/" + std::to_string(child) + "/status", "VmRSS");
    const long before = contextSwitches(child);
    usleep(static_cast<useconds_t>(idleSeconds * 1e6));
    const long after = contextSwitches(child);

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    std::printf("%.2f %.2f %ld %ld\n", mapped, painted, rss, after - before);
    return 0;
}
