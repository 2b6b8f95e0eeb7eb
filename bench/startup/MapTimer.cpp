// startup_map_timer CAPTION PROGRAM [ARGS...]: starts PROGRAM, waits until the
// X server maps a top-level window captioned CAPTION, stops the program and
// prints two numbers: the milliseconds from the fork to the map, and the
// milliseconds of CPU the program's threads had used by then (less swayed
// than the first by other work on the machine). Listening on the root window
// for MapNotify costs the program nothing, unlike polling with xwininfo.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string windowName(xcb_connection_t* connection, xcb_window_t window)
{
    const char* utf8 = "UTF8_STRING";
    const char* netName = "_NET_WM_NAME";
    xcb_intern_atom_reply_t* type =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(utf8), utf8), nullptr);
    xcb_intern_atom_reply_t* name =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(netName), netName), nullptr);
    std::string text;
    if (type != nullptr && name != nullptr) {
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name->atom, type->atom, 0, 1024), nullptr);
        if (property != nullptr) {
            text.assign(static_cast<const char*>(xcb_get_property_value(property)),
                        static_cast<std::size_t>(xcb_get_property_value_length(property)));
            std::free(property);
        }
    }
    std::free(type);
    std::free(name);
    return text;
}

// The program runs in a process group of its own, so that a wrapper such as
// strace or perf ends with it.
// The CPU time of every thread of the process so far, from the scheduler's
// own count (nanoseconds, first field of each schedstat).
double cpuMilliseconds(pid_t process)
{
    double nanoseconds = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running) {
            nanoseconds += running;
        }
    }
    return nanoseconds / 1e6;
}

void stop(pid_t child)
{
    kill(-child, SIGTERM);
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return;
        }
        usleep(100'000);
    }
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CAPTION PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string_view caption = argv[1];
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    setpgid(child, child);
    // Events are awaited with a timeout so that a program that dies or never
    // shows its window ends the wait.
    pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (!mapped) {
                continue;
            }
            const auto elapsed = std::chrono::steady_clock::now() - start;
            const double cpu = cpuMilliseconds(child);
            if (windowName(connection, window) == caption) {
                std::printf("%.2f %.2f\n", std::chrono::duration<double, std::milli>(elapsed).count(), cpu);
                stop(child);
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended without showing a window captioned '%s'\n", argv[2], argv[1]);
            xcb_disconnect(connection);
            return 1;
        }
        if (xcb_connection_has_error(connection) != 0) {
            break;
        }
        poll(&x, 1, 100);
    }
    std::fprintf(stderr, "no window captioned '%s' within 30 s\n", argv[1]);
    stop(child);
    xcb_disconnect(connection);
    return 1;
}
