// The peak memory of marrowick-dump and of marrowick-dump --analysis on files
// at the size limit (64 MiB) made of one long field in each place a field can
// go, against three times the file's size plus the program's own base (its
// peak on an empty file). Each run is a process of its own, measured by the
// system (the peak resident set of the child), so the figure is the whole
// program's. Linux only. Prints one line per file and run; exits with 1 when
// a run is over the limit.
#include "statement/StatementReader.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    std::string before; // the bytes before the long field
    std::string after; // and after it
    std::string character = "\xB1"; // what the long field is made of
};

// UTF-16, little-endian, of ASCII text.
std::string Utf16(std::string_view ascii)
{
    std::string bytes;
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// Half-width katakana: one byte in the file, one UTF-16 unit (two bytes) in
// memory and three bytes of UTF-8 in the JSON, the most any byte becomes.
const Shape kShapes[] = {
    {"bare-field", "", ""},
    {"telephone-number", "01,x,",
        ",x,2003/03/01\x81\x60"
        "2003/03/31\r\n"},
    {"total", "02,x,", "\r\n"},
    {"total-of-digits", "02,x,", "\r\n", "9"},
    {"call-time", "10,x,1,", ",5\r\n"},
    {"area", "12,0312345678,2003/04/01,09:05:03,0312345678,", ",1:00,10,kind\r\n"},
    {"quoted-area", "12,0312345678,2003/04/01,09:05:03,0312345678,\"", "\"\"x\",1:00,10,kind\r\n"},
    {"call-charge", "12,0312345678,2003/04/01,09:05:03,0312345678,area,1:00,", ",kind\r\n"},
    {"call-date", "12,0312345678,", ",09:05:03,0312345678,area,1:00,10,kind\r\n"},
    {"call-kind", "12,0312345678,2003/04/01,09:05:03,0312345678,area,1:00,10,", "\r\n"},
    {"connection-id", "22,", ",2003/04/05,21:05:28,,,0:10,30\r\n"},
    // UTF-16 is decoded whole before it is read: two bytes to a unit.
    {"utf16-area", "\xFF\xFE" + Utf16("12,0312345678,2003/04/01,09:05:03,0312345678,"), Utf16(",1:00,10,kind\r\n"),
        "\x71\xFF"},
};

// The peak resident set of the dump run on file, in KiB.
long PeakKiB(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout); // or the child writes it again
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("marrowick-peak-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string program = MARROWICK_DUMP_PROGRAM;
    const fs::path empty = folder / "empty.csv";
    std::ofstream(empty, std::ios::binary).flush();

    bool within = true;
    for (const char* option : {"", "--analysis"}) {
        std::vector<std::string> run{program};
        if (*option)
            run.emplace_back(option);
        std::vector<std::string> emptyRun = run;
        emptyRun.push_back(empty.string());
        const long base = PeakKiB(emptyRun);
        std::cout << "marrowick-dump " << option << (*option ? " " : "") << "(base " << base << " KiB)\n";
        for (const Shape& shape : kShapes) {
            const fs::path file = folder / (std::string(shape.name) + ".csv");
            {
                const std::size_t fill = statement::kMaxStatementBytes - shape.before.size() - shape.after.size();
                std::ofstream out(file, std::ios::binary);
                out << shape.before;
                for (std::size_t i = 0; i < fill / shape.character.size(); ++i)
                    out << shape.character;
                out << shape.after;
            }
            std::vector<std::string> fileRun = run;
            fileRun.push_back(file.string());
            const long peak = PeakKiB(fileRun);
            const long size = static_cast<long>(fs::file_size(file) / 1024);
            const long limit = 3 * size + base;
            const bool ok = peak <= limit;
            within = within && ok;
            std::printf("  %-18s peak %7ld KiB = base + %.2f x file (limit 3 x file + base = %ld KiB) %s\n", shape.name,
                peak, static_cast<double>(peak - base) / static_cast<double>(size), limit, ok ? "within" : "OVER");
            fs::remove(file);
        }
    }
    fs::remove_all(folder);
    return within ? 0 : 1;
}
