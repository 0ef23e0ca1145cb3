// Start-up measurement: starts two programs alike on the current X display, waits until each
// shows its window, sends Esc, waits for the exit, and compares start-to-exit time and peak
// memory. Ten runs each, alternating, medians; the ratios of the first to the second each on a
// line of its own, named by the programs' file names. The processor time each used (user and
// system) is compared too: on a machine busy with other work the time on the clock also counts
// the waits for the processor.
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
    double cpuSeconds;
    long peakKiB;
};

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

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

// "widget window" for ".../bench/widget_window".
std::string NameOf(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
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
    sample = {std::chrono::duration<double>(end - start).count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
              usage.ru_maxrss};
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
    std::vector<double> cpuSeconds[2];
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
            cpuSeconds[which].push_back(s.cpuSeconds);
            peak[which].push_back(s.peakKiB);
        }
    double t[2], c[2];
    long m[2];
    for (int k = 0; k < 2; ++k) {
        t[k] = Median(seconds[k]);
        c[k] = Median(cpuSeconds[k]);
        m[k] = Median(peak[k]);
        std::printf("%-40s median start-to-exit %7.1f ms, processor %7.1f ms, peak memory %7ld KiB\n",
                    programs[k].path.c_str(), t[k] * 1e3, c[k] * 1e3, m[k]);
    }
    const std::string names = NameOf(programs[0].path) + " / " + NameOf(programs[1].path);
    std::printf("time ratio %s: %.3f\n", names.c_str(), t[0] / t[1]);
    std::printf("processor time ratio %s: %.3f\n", names.c_str(), c[0] / c[1]);
    std::printf("memory ratio %s: %.3f\n", names.c_str(), double(m[0]) / double(m[1]));
    std::printf("(%d runs each)\n", kRuns);
    return 0;
}
