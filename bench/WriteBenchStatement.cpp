// write_bench_statement FILE: writes the statement that bench_statement reads,
// for measuring whole programs on it.

#include "bench/StatementGenerator.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: write_bench_statement FILE\n", stderr);
        return 2;
    }
    const std::string bytes = bench::GenerateStatementAtLimit();
    std::ofstream file(argv[1], std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "write_bench_statement: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
