// What a page of memory costs the first time a program touches it, on this machine: start-up
// time follows the pages a program touches as much as the instructions it runs, and the price of
// a page differs greatly between machines, virtual ones above all. Each round writes one byte to
// each of 20,000 fresh pages (each a page fault: the kernel finds and clears a page), then to the
// same pages again (no fault); prints the medians of five rounds and their ratio.

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr std::size_t kPages = 20000;
constexpr int kRounds = 5;

double MicrosecondsPerPage(volatile char* memory, std::size_t pageSize)
{
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t page = 0; page < kPages; ++page)
        memory[page * pageSize] = 1;
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kPages;
}

double Median(std::array<double, kRounds> values)
{
    std::sort(values.begin(), values.end());
    return values[kRounds / 2];
}

}  // namespace

int main()
{
    const auto pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    std::array<double, kRounds> fresh{};
    std::array<double, kRounds> written{};
    for (int round = 0; round < kRounds; ++round) {
        void* memory = mmap(nullptr, kPages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            std::perror("mmap");
            return 1;
        }
        auto* bytes = static_cast<volatile char*>(memory);
        fresh[round] = MicrosecondsPerPage(bytes, pageSize);
        written[round] = MicrosecondsPerPage(bytes, pageSize);
        munmap(memory, kPages * pageSize);
    }
    std::printf("fresh page %.3f us, page written before %.3f us (medians of %d rounds of %zu pages of %zu bytes)\n",
                Median(fresh), Median(written), kRounds, kPages, pageSize);
    std::printf("fresh page / written page ratio: %.1f\n", Median(fresh) / Median(written));
    return 0;
}
