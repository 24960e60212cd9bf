#pragma once
// The command line of the benchmark programs. Google Benchmark reads its own flags
// (--benchmark_filter=REGEX, --benchmark_list_tests, --benchmark_repetitions=N, ... and
// --v=N) and leaves any other argument where it was, so a mistyped flag or a stray word
// would otherwise run every benchmark without a word. checkArgs, first thing in main()
// (before the application object, which would take some "-x" for an option of its own),
// lets only Google Benchmark's flags through: "-h" or "--help" prints the usage and the list
// of those flags and ends the program with 0; any other argument prints the usage to
// standard error and ends it with 2. initialize then hands the flags to Google Benchmark
// and ends the program the same way when it knows one of them not (--benchmark_bogus, or
// a value it cannot read).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zv::bench {

inline std::string usageLine(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    return std::string("usage: ") + (slash ? slash + 1 : argv0) +
           " [--benchmark_filter=REGEX] [--benchmark_FLAG[=VALUE] ...]";
}

[[noreturn]] inline void refuse(const char* argv0, const char* what, const char* arg) {
    std::fprintf(stderr, "%s%s\n%s\n", what, arg, usageLine(argv0).c_str());
    std::exit(2);
}

inline void checkArgs(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
            std::printf("%s\n\nGoogle Benchmark's flags:\n", usageLine(argv[0]).c_str());
            std::fflush(stdout);
            benchmark::PrintDefaultHelp();
            std::exit(0);
        }
        if (std::strncmp(a, "--benchmark_", 12) == 0 || std::strncmp(a, "--v=", 4) == 0) continue;
        refuse(argv[0], a[0] == '-' ? "unknown option " : "unexpected argument ", a);
    }
}

inline void initialize(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Google Benchmark takes out of argv every flag it has read.
    if (argc > 1) refuse(argv[0], "unknown option or value ", argv[1]);
}

} // namespace zv::bench
