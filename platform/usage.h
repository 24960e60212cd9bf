#pragma once
// The programs' answer to "-h" or "--help", asked first thing in main(): the usage printed
// to standard output and the program ended with 0, before the application object opens a
// display or a window. Every other argument is left to Qt (-platform, -style, ...).
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zv {

inline void answerHelp(int argc, char** argv, const char* usage) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s\n", usage);
            std::exit(0);
        }
}

} // namespace zv
