// write_bench_statement FILE [CALLS CONNECTIONS]: writes the statement that
// bench_statement reads (by default the one at the tables' limit), for
// measuring whole programs on it.

#include "bench/StatementGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fputs("usage: write_bench_statement FILE [CALLS CONNECTIONS]\n", stderr);
        return 2;
    }
    const std::string bytes = argc == 4 ? bench::GenerateStatement(std::atoi(argv[2]), std::atoi(argv[3]))
                                        : bench::GenerateStatementAtLimit();
    std::ofstream file(argv[1], std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "write_bench_statement: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
