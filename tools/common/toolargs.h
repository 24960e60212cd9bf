#pragma once
// The one check of a tool's command line, made first thing in main(): before the
// application object (which would take some "-x" for an option of its own) and before any
// folder is made. "-h" or "--help" prints the usage to standard output and ends the tool
// with 0; an option the tool does not know, an option without its value, or a wrong number
// of other arguments prints the usage to standard error and ends the tool with 2. Anything
// that begins with "-" is an option, so a mistyped option is never taken for a folder (a
// folder whose name begins with "-" is given as "./-name").
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace zvtools {

// An option a tool knows: its full name ("--png") and whether the next argument is its value.
struct ToolOption {
    const char* name;
    bool takesValue;
};

struct ToolArgs {
    std::vector<std::string> operands;          // the arguments that are not options, in order
    std::map<std::string, std::string> options; // the options given: name -> value ("" for a flag)

    bool has(const char* name) const { return options.count(name) != 0; }
    std::string value(const char* name) const {
        const auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    }
};

// `usage` is the whole usage line ("usage: zv_x [--png folder] output-folder"). The tool
// takes from `minOperands` to `maxOperands` operands; a negative maximum takes any number.
inline ToolArgs checkArgs(int argc, char** argv, const char* usage, int minOperands, int maxOperands,
                          std::initializer_list<ToolOption> known = {}) {
    const auto refuse = [&](const char* what, const char* arg) {
        if (what) std::fprintf(stderr, "%s%s\n", what, arg ? arg : "");
        std::fprintf(stderr, "%s\n", usage);
        std::exit(2);
    };
    ToolArgs args;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (a[0] != '-' || a[1] == '\0') {
            args.operands.emplace_back(a);
            continue;
        }
        if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
            std::printf("%s\n", usage);
            std::exit(0);
        }
        const ToolOption* option = nullptr;
        for (const ToolOption& o : known)
            if (std::strcmp(a, o.name) == 0) option = &o;
        if (!option) refuse("unknown option ", a);
        if (option->takesValue) {
            if (i + 1 >= argc) refuse("missing value of ", a);
            args.options[a] = argv[++i];
        } else {
            args.options[a] = std::string();
        }
    }
    const int n = static_cast<int>(args.operands.size());
    if (n < minOperands || (maxOperands >= 0 && n > maxOperands)) refuse(nullptr, nullptr);
    return args;
}

} // namespace zvtools
