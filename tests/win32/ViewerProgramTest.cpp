// marrowick.exe as a program: what it prints for --help, --version and wrong
// arguments, to a console (as characters, whatever the console's code page)
// and to files (UTF-8 bytes with bare line feeds, as marrowick-dump writes),
// and the version and manifest it carries, as are marrowick-dump.exe's.
#include "tests/support/RunProgram.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class ViewerProgram : public testsupport::ProgramTest { };

TEST_F(ViewerProgram, PrintsJapaneseToAConsoleItWasGivenOrAttachesTo)
{
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* firstRow;
    };
    const Case cases[] = {
        {{"--help"}, 0, "使い方: marrowick [--] [FILE]\n"}, // standard output
        {{"--bogus"}, 2, "marrowick: 知らないオプションです: --bogus\n"}, // standard error
        {{"--version"}, 0, "marrowick 0.01\n"},
    };
    // Given the console as its streams, and started from a console without
    // streams, as a window program is from a command prompt.
    for (const char* how : {"", "--no-handles"}) {
        for (const Case& c : cases) {
            std::vector<std::string> arguments;
            if (*how)
                arguments.push_back(how);
            arguments.push_back(MARROWICK_VIEWER_PROGRAM);
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            const testsupport::ProgramRun run = runProgram(MARROWICK_CONSOLE_RUN_PROGRAM, arguments);
            EXPECT_EQ(run.status, c.exitCode) << how << " " << c.firstRow;
            EXPECT_EQ(run.out, c.firstRow) << how;
        }
    }
}

TEST_F(ViewerProgram, PrintsUtf8BytesToFiles)
{
    const testsupport::ProgramRun help = runProgram(MARROWICK_VIEWER_PROGRAM, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.substr(0, help.out.find('\n') + 1), "使い方: marrowick [--] [FILE]\n");
    EXPECT_EQ(help.out.find('\r'), std::string::npos);
    EXPECT_EQ(help.err, "");

    const testsupport::ProgramRun wrong = runProgram(MARROWICK_VIEWER_PROGRAM, {"a.csv", "b.csv"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n') + 1), "marrowick: ファイルが多すぎます。\n");
}

// The version resource's numbers and texts of a program.
struct VersionResource {
    std::vector<WORD> fileVersion;
    std::vector<WORD> productVersion;
    std::wstring fileVersionText;
    std::wstring productVersionText;
    std::wstring originalFilename;
};

VersionResource ReadVersion(const std::wstring& program)
{
    VersionResource version;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    if (size == 0)
        return version;
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(program.c_str(), 0, size, block.data()))
        return version;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        version.fileVersion = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
            HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
        version.productVersion = {HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
            HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};
    }
    const auto text = [&](const wchar_t* name) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
        return VerQueryValueW(block.data(), path.c_str(), &value, &length) && length > 0
            ? std::wstring(static_cast<const wchar_t*>(value))
            : std::wstring();
    };
    version.fileVersionText = text(L"FileVersion");
    version.productVersionText = text(L"ProductVersion");
    version.originalFilename = text(L"OriginalFilename");
    return version;
}

std::string Manifest(const std::wstring& program)
{
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return {};
    std::string text;
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

std::wstring WindowsName(const char* path)
{
    std::wstring name;
    for (const char* c = path; *c; ++c)
        name += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return name;
}

TEST(ProgramResources, VersionNumbersAndTextsAgree)
{
    const std::vector<WORD> numbers{0, 1, 0, 0}; // version 0.01: major 0, minor 1
    for (const auto& [program, name] : {std::pair{MARROWICK_VIEWER_PROGRAM, L"marrowick.exe"},
             std::pair{MARROWICK_DUMP_PROGRAM, L"marrowick-dump.exe"}}) {
        const VersionResource version = ReadVersion(WindowsName(program));
        EXPECT_EQ(version.fileVersion, numbers) << program;
        EXPECT_EQ(version.productVersion, numbers) << program;
        EXPECT_EQ(version.fileVersionText, L"0.1.0.0") << program;
        EXPECT_EQ(version.productVersionText, L"0.1.0.0") << program;
        EXPECT_EQ(version.originalFilename, name) << program;
    }
}

TEST(ProgramResources, BothProgramsCarryAManifestOfTheirVersion)
{
    struct Case {
        const char* program;
        const char* identity;
        bool commonControls;
    };
    const Case cases[] = {
        {MARROWICK_VIEWER_PROGRAM, R"(name="Marrowick.Viewer" version="0.1.0.0")", true},
        {MARROWICK_DUMP_PROGRAM, R"(name="Marrowick.Dump" version="0.1.0.0")", false},
    };
    for (const Case& c : cases) {
        const std::string manifest = Manifest(WindowsName(c.program));
        EXPECT_NE(manifest.find(c.identity), std::string::npos) << c.program << "\n" << manifest;
        EXPECT_NE(manifest.find("<longPathAware"), std::string::npos) << c.program;
        EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos, c.commonControls)
            << c.program;
    }
}

} // namespace
