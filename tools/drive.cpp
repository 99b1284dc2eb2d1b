// Runs the real game with no display, one command a line, answering each with one line of JSON.
//   build/drive --data DIR [--seed N] [--size 480x854] [--store apple|google|amazon]
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/driver/driver.h"

int main(int argc, char** argv) {
    dm::tools::DriverOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag that ends the line has no value to take, so it falls through to the usage message
        // and exit code 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            options.seed = std::stoull(argv[++i]);
        } else if (arg == "--size" && hasValue) {
            const std::string s = argv[++i];
            const auto x = s.find('x');
            if (x == std::string::npos) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
                return 2;
            }
            // For 480x854 the x is at position 3, so the width is read from "480" and the height
            // from "854".
            options.width = std::stoi(s.substr(0, x));
            options.height = std::stoi(s.substr(x + 1));
        } else if (arg == "--store" && hasValue) {
            options.store = argv[++i];
        } else {
            std::fprintf(
                stderr,
                "usage: drive --data DIR [--seed N] [--size 480x854] [--store apple|google|amazon]\n");
            return 2;
        }
    }
    // The Driver itself accepts an empty folder and then saves nothing, but this tool insists on
    // one.
    if (options.data.empty()) {
        std::fprintf(stderr, "drive needs --data DIR\n");
        return 2;
    }
    try {
        dm::tools::Driver driver(options);
        // Each answer is flushed by endl, so a program at the other end of a pipe can read it
        // before it sends its next command. The end of the input ends the run with 0.
        std::string line;
        while (std::getline(std::cin, line)) std::cout << driver.command(line).dump() << std::endl;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
