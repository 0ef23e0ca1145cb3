// Start-up measurement: starts two programs alike on the current X display and watches the
// server for the moment each maps its window (the window with the given title, seen through the
// root window's structure events: no polling, no helper process competing for the processor).
// Then it asks the window to close, as a window manager's close button would, and waits for the
// exit. The window's first paint comes before that request is read: the server sends the
// window its expose event at the map, before the request. Rounds alternate which program goes
// first; medians of the time to map, the time from start to exit, the processor time (user and
// system) and the peak memory, then the ratios of the first program to the second, each on a
// line of its own and named by the programs' file names. On a machine busy with other work the
// time on the clock also counts the waits for the processor; the processor time does not.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bench/startup_bench build/app/palvenda "Palvenda vs.4.0"
//       build/bench/widget_window "Widget window" [ROUNDS]
// (one command line; 100 rounds unless ROUNDS is given)

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// With 20 rounds the ratio of the medians moved by several percent from run to run, as much as
// the differences it is meant to show.
constexpr int kDefaultRounds = 100;
constexpr auto kGiveUp = std::chrono::seconds(20);

using Clock = std::chrono::steady_clock;

struct Program {
    std::string path;
    std::string title;
};

struct Sample {
    double mapSeconds;
    double exitSeconds;
    double cpuSeconds;
    long peakKiB;
};

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

// "widget window" for ".../bench/widget_window".
std::string NameOf(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// One connection to the X server, told of every window mapped on the root window.
class Display {
public:
    bool Open()
    {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_))
            return false;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root_ = screens.data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = Atom("_NET_WM_NAME");
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        xcb_flush(connection_);
        return true;
    }
    ~Display()
    {
        if (connection_)
            xcb_disconnect(connection_);
    }

    // The window with this title that is mapped next, once it is; nothing at the deadline.
    std::optional<xcb_window_t> WaitForMap(const std::string& title, Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection_),
                                                                             &std::free);
            if (!event) {
                if (xcb_connection_has_error(connection_))
                    return std::nullopt;
                pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (TitleOf(map->window) == title)
                return map->window;
        }
        return std::nullopt;
    }

    // What a window manager sends when the window's close button is pressed.
    void AskToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        auto cookie = xcb_intern_atom(connection_, false, std::uint16_t(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::string Property(xcb_window_t window, xcb_atom_t property)
    {
        auto cookie = xcb_get_property(connection_, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply || reply->format != 8)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                std::size_t(xcb_get_property_value_length(reply.get()))};
    }

    // The title in UTF-8 where the window gives one, else the plain one.
    std::string TitleOf(xcb_window_t window)
    {
        std::string title = Property(window, netWmName_);
        return title.empty() ? Property(window, XCB_ATOM_WM_NAME) : title;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
};

bool Measure(Display& display, const Program& program, Sample& sample)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::optional<xcb_window_t> window = display.WaitForMap(program.title, start + kGiveUp);
    const auto mapped = Clock::now();
    if (!window) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    display.AskToClose(*window);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = Clock::now();
    sample = {std::chrono::duration<double>(mapped - start).count(), std::chrono::duration<double>(end - start).count(),
              Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss};
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc == 6 ? std::atoi(argv[5]) : kDefaultRounds;
    if ((argc != 5 && argc != 6) || rounds < 1) {
        std::fprintf(stderr, "usage: %s PROGRAM TITLE BASELINE BASELINE_TITLE [ROUNDS] (on an X display)\n", argv[0]);
        return 2;
    }
    Display display;
    if (!display.Open()) {
        std::fprintf(stderr, "%s: no X display to start the programs on\n", argv[0]);
        return 2;
    }
    const Program programs[2] = {{argv[1], argv[2]}, {argv[3], argv[4]}};
    std::vector<Sample> samples[2];
    for (int round = 0; round < rounds; ++round)
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;  // alternate which one goes first
            Sample s{};
            if (!Measure(display, programs[which], s)) {
                std::fprintf(stderr, "%s did not map its window or did not exit with 0\n",
                             programs[which].path.c_str());
                return 1;
            }
            samples[which].push_back(s);
        }
    struct Medians {
        double map, exit, cpu, peak;
    } m[2];
    for (int k = 0; k < 2; ++k) {
        auto median = [&](auto field) {
            std::vector<double> values;
            for (const Sample& s : samples[k])
                values.push_back(double(s.*field));
            return Median(values);
        };
        m[k] = {median(&Sample::mapSeconds), median(&Sample::exitSeconds), median(&Sample::cpuSeconds),
                median(&Sample::peakKiB)};
        std::printf("%-40s median to map %6.1f ms, start to exit %6.1f ms, processor %6.1f ms, peak memory %6.0f KiB\n",
                    programs[k].path.c_str(), m[k].map * 1e3, m[k].exit * 1e3, m[k].cpu * 1e3, m[k].peak);
    }
    const std::string names = NameOf(programs[0].path) + " / " + NameOf(programs[1].path);
    std::printf("time to map ratio %s: %.3f\n", names.c_str(), m[0].map / m[1].map);
    std::printf("time ratio %s: %.3f\n", names.c_str(), m[0].exit / m[1].exit);
    std::printf("processor time ratio %s: %.3f\n", names.c_str(), m[0].cpu / m[1].cpu);
    std::printf("memory ratio %s: %.3f\n", names.c_str(), m[0].peak / m[1].peak);
    std::printf("(%d rounds, each program once a round)\n", rounds);
    return 0;
}
