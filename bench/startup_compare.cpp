// Runs two programs alternately as whole processes and prints the median wall
// time (from the start of the process to its end, as its parent sees it) and
// the median peak resident memory of each, and the ratios of the first to
// the second. Used by bench/startup.sh.
//
// Usage: startup_compare <runs> <program> <yardstick> [yardstick name]
// Exit code 1 when a ratio is over 1.30. STARTUP_NO_PIN=1 lets the processes
// run on any processor.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample {
    double ms = 0;
    long peakKb = 0;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

// One run, output thrown away. Returns false when the program failed.
bool runOnce(const char* program, Sample& sample)
{
    const double start = now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    sample.ms = now() - start;
    sample.peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
double median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2.0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s <runs> <program> <yardstick> [yardstick name]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    // Both programs run on the processor this one started on: on a machine
    // whose processors differ in speed (a virtual machine's often do), a
    // process landing on a slower one would otherwise swing the medians.
    if (!std::getenv("STARTUP_NO_PIN")) {
        const int cpu = sched_getcpu();
        cpu_set_t set;
        CPU_ZERO(&set);
        if (cpu >= 0) {
            CPU_SET(cpu, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
    }
    const char* programs[2] = {argv[2], argv[3]};
    std::vector<double> ms[2];
    std::vector<long> kb[2];

    Sample sample;
    for (int warm = 0; warm < 3; ++warm) // fills the file cache
        for (const char* program : programs)
            if (!runOnce(program, sample)) {
                std::fprintf(stderr, "%s failed\n", program);
                return 1;
            }
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p) {
            if (!runOnce(programs[p], sample)) {
                std::fprintf(stderr, "%s failed\n", programs[p]);
                return 1;
            }
            ms[p].push_back(sample.ms);
            kb[p].push_back(sample.peakKb);
        }

    const double t0 = median(ms[0]), t1 = median(ms[1]);
    const double m0 = median(kb[0]), m1 = median(kb[1]);
    std::printf("  program start-up: %6.1f ms, %6.0f KB peak\n", t0, m0);
    std::printf("  %-17s %6.1f ms, %6.0f KB peak\n", argc == 5 ? argv[4] : "bare Qt window:", t1, m1);
    const double limit = 1.30;
    std::printf("  ratio wall time %.2f, peak memory %.2f (limit %.2f)\n", t0 / t1, m0 / m1, limit);
    return t0 / t1 > limit || m0 / m1 > limit ? 1 : 0;
}
