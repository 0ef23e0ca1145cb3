// What a page of memory costs the first time a program touches it, on this machine: start-up
// time follows the pages a program touches as much as the instructions it runs, and the price of
// a page differs greatly between bare hardware and a virtual machine. Writes one byte to each of
// 20,000 fresh pages (each a page fault: the kernel finds and clears a page), then to the same
// pages again (no fault), and prints both and their ratio.

#include <sys/mman.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr std::size_t kPages = 20000;

double MicrosecondsPerPage(volatile char* memory, std::size_t pageSize)
{
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t page = 0; page < kPages; ++page)
        memory[page * pageSize] = 1;
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kPages;
}

}  // namespace

int main()
{
    const auto pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, kPages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        return 1;
    }
    auto* bytes = static_cast<volatile char*>(memory);
    const double fresh = MicrosecondsPerPage(bytes, pageSize);
    const double touched = MicrosecondsPerPage(bytes, pageSize);
    std::printf("fresh page %.3f us, page written before %.3f us (%zu pages of %zu bytes)\n", fresh, touched, kPages,
                pageSize);
    std::printf("fresh page / written page ratio: %.1f\n", fresh / touched);
    munmap(memory, kPages * pageSize);
    return 0;
}
