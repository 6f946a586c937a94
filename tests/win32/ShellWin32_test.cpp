// OpenWithShell through ShellExecuteW, with a probe program of ours as the
// target: what it was started with is what it writes back.
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "support/TempDir.h"
#include "util/TextCodec.h"

namespace {

// Copies unit by unit, which keeps surrogate pairs intact because wchar_t is 16 bits wide on
// Windows.
std::u16string U16(const std::wstring& s)
{
    return std::u16string(s.begin(), s.end());
}

// The output path travels to the probe through this process's environment, which a started program
// inherits, so it has to be set before OpenWithShell is called. TearDown clears it again.
class OpenWithShellWin32 : public ::testing::Test {
protected:
    void SetUp() override
    {
        output_ = dir_ / "probe output.txt";
        SetEnvironmentVariableW(L"TAVORIN_PROBE_OUTPUT", output_.wstring().c_str());
    }
    void TearDown() override { SetEnvironmentVariableW(L"TAVORIN_PROBE_OUTPUT", nullptr); }

    // Its folder, its version text and its arguments, once it has written them.
    std::vector<std::u16string> ProbeLines()
    {
        std::string bytes;
        // The probe runs on its own after the launch, so an empty read means "not yet". After 400
        // tries 50 ms apart, about 20 seconds, the result is simply no lines.
        for (int i = 0; i < 400 && (bytes = dir_.Read("probe output.txt")).empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::vector<std::u16string> lines;
        const std::u16string text = codec::DecodeUtf8Lenient(bytes);
        std::size_t start = 0;
        // Only text closed by a newline counts as a line: "a\nb\n" gives two, and a tail without
        // one is dropped.
        for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        // A test may launch the probe several times; leftover output would be taken for the next
        // launch's answer.
        std::filesystem::remove(output_);
        return lines;
    }

    TempDir dir_;
    std::filesystem::path output_;
    const std::u16string probe_ = U16(SiblingProgram(L"tavorin_shell_probe.exe"));
};

TEST_F(OpenWithShellWin32, APathWithSpacesReachesTheProgramAsOneArgument)
{
    // The test creates neither this folder nor the file: only the argument's text matters.
    const std::u16string file = U16((dir_.path() / L"\uD3F4\uB354 with spaces" / L"my notes.ini").wstring());
    platform::OpenWithShell(probe_, file);
    const std::vector<std::u16string> lines = ProbeLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], platform::GetAppDir());
    // The probe carries no version resource.
    EXPECT_EQ(lines[1], u" build ");
    EXPECT_EQ(lines[2], file);
}

TEST_F(OpenWithShellWin32, NoParameterTextMeansNoArgument)
{
    platform::OpenWithShell(probe_);
    // Folder and version text remain; an empty argument passed along would have added a third
    // line.
    EXPECT_EQ(ProbeLines().size(), 2u);
}

TEST_F(OpenWithShellWin32, QuotesAndBackslashesSurviveTheCommandLine)
{
    // The hard cases are a backslash before the closing quote, which would escape it unless
    // doubled, and a backslash directly before a quote inside the text.
    for (const std::u16string argument :
         {u"plain", u"C:\\folder with space\\", u"say \"hi\" twice", u"a\\\"b c", u"tab\there", u"C:\\a\\b.txt"}) {
        SCOPED_TRACE(codec::EncodeUtf8(argument));
        platform::OpenWithShell(probe_, argument);
        const std::vector<std::u16string> lines = ProbeLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], argument);
    }
}

TEST_F(OpenWithShellWin32, AMissingTargetChangesNothing)
{
    platform::OpenWithShell(u"C:\\no such folder\\no such program.exe", u"x");
    platform::OpenWithShell(u"");
    // Output would appear only after a delay, so checking at once would prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(output_));
}

}  // namespace
