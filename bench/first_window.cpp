// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs by turns on the X display in $DISPLAY and measures,
// for each start, the time from exec to the first window the X server maps
// and the program's peak resident memory up to a settle time after that.
// Prints the medians and the second program's ratios to the first.
//
//   first-window RUNS SETTLE_MS BASELINE PROGRAM
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double ms;     // exec to the first MapNotify on the root window
    long peakKiB;  // ru_maxrss when stopped
};

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Waits for the next map of a top-level window until the deadline.
bool WaitForMap(xcb_connection_t* x, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(x);
    while (Clock::now() < deadline) {
        while (std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{xcb_poll_for_event(x)}) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) return true;
        }
        if (xcb_connection_has_error(x)) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(std::max<long>(1, left.count())));
    }
    return false;
}

void Drain(xcb_connection_t* x) {
    while (std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{xcb_poll_for_event(x)}) {
    }
}

Start Run(xcb_connection_t* x, const char* program, int settleMs) {
    Drain(x);
    const Clock::time_point begin = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    const bool mapped = WaitForMap(x, begin + std::chrono::seconds(20));
    const Clock::time_point end = Clock::now();
    if (!mapped) {
        std::fprintf(stderr, "first-window: %s mapped no window\n", program);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::exit(1);
    }
    usleep(useconds_t(settleMs) * 1000);
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // Let the server tidy up the killed client's windows before the next start.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    Drain(x);
    return {std::chrono::duration<double, std::milli>(end - begin).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: first-window RUNS SETTLE_MS BASELINE PROGRAM\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    const char* programs[2] = {argv[3], argv[4]};

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first-window: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> ms[2];
    std::vector<long> kib[2];
    // One unmeasured start each, so both find their files in the page cache.
    for (const char* program : programs) Run(x, program, 0);
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so a drift in the machine's load hits both.
        for (int k = 0; k < 2; ++k) {
            const int which = (i % 2) ? 1 - k : k;
            const Start s = Run(x, programs[which], settleMs);
            ms[which].push_back(s.ms);
            kib[which].push_back(s.peakKiB);
        }
    }
    xcb_disconnect(x);

    for (int k = 0; k < 2; ++k) {
        std::printf("%-40s median %7.2f ms to first window, peak %6ld KiB (%d runs)\n", programs[k],
                    Median(ms[k]), Median(kib[k]), runs);
    }
    std::printf("ratio: time %.3f, peak memory %.3f\n", Median(ms[1]) / Median(ms[0]),
                double(Median(kib[1])) / double(Median(kib[0])));
    return 0;
}
