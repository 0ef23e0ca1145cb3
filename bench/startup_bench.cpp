// Start-up measurement: starts two programs alike on the current X display, waits until each
// shows its window, sends Esc, waits for the exit, and compares start-to-exit time and peak
// memory. Ten runs each, alternating, medians.
//
//   xvfb-run -a build/bench/startup_bench build/app/palvenda "Palvenda vs.4.0"
//                                         build/bench/empty_window "Empty window"
// (one command line)

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 10;
constexpr auto kPoll = std::chrono::milliseconds(5);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Program {
    std::string path;
    std::string title;
};

struct Sample {
    double seconds;
    long peakKiB;
};

std::string Run(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    return out;
}

// The id of the visible window with exactly this title, or "" while there is none.
std::string FindWindow(const std::string& title)
{
    std::string id = Run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null | head -n 1");
    id.erase(std::remove(id.begin(), id.end(), '\n'), id.end());
    return id;
}

bool Measure(const Program& program, Sample& sample)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string window;
    while ((window = FindWindow(program.title)).empty()) {
        if (std::chrono::steady_clock::now() - start > kGiveUp) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    Run("xdotool windowfocus --sync " + window + " key Escape");
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    sample = {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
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
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PROGRAM TITLE BASELINE BASELINE_TITLE (on an X display)\n", argv[0]);
        return 2;
    }
    const Program programs[2] = {{argv[1], argv[2]}, {argv[3], argv[4]}};
    std::vector<double> seconds[2];
    std::vector<long> peak[2];
    for (int run = 0; run < kRuns; ++run)
        for (int k = 0; k < 2; ++k) {
            const int which = (run + k) % 2;  // alternate which one goes first
            Sample s{};
            if (!Measure(programs[which], s)) {
                std::fprintf(stderr, "%s did not show its window or did not exit with 0\n",
                             programs[which].path.c_str());
                return 1;
            }
            seconds[which].push_back(s.seconds);
            peak[which].push_back(s.peakKiB);
        }
    const double t0 = Median(seconds[0]), t1 = Median(seconds[1]);
    const long m0 = Median(peak[0]), m1 = Median(peak[1]);
    std::printf("%-40s median start-to-exit %7.1f ms, peak memory %7ld KiB\n", programs[0].path.c_str(), t0 * 1e3, m0);
    std::printf("%-40s median start-to-exit %7.1f ms, peak memory %7ld KiB\n", programs[1].path.c_str(), t1 * 1e3, m1);
    std::printf("time ratio: %.3f, memory ratio: %.3f (%d runs each)\n", t0 / t1, double(m0) / double(m1), kRuns);
    return 0;
}
