// The real program, ended by a signal while no file can be written, still
// ends, and leaves every data file as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "reliability/ProgramPlatform.h"
#include "reliability/StoredForms.h"
#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace {

TEST(EndOfRunSaveFails, OnAFullDiskTheProgramStillEndsAndKeepsItsFiles)
{
    TempDir dir;
    const std::vector<StoredFile> stored = StoredForms();
    for (const StoredFile& f : stored) dir.Write(f.name, f.bytes);
    ProgramProcess program(TAVORIN_PROGRAM, dir.path(), ProgramPlatform());
    // A full disk for the program alone: its writes stop after 16 bytes.
    const rlimit full{16, RLIM_INFINITY};
    ASSERT_EQ(prlimit(program.pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    ASSERT_TRUE(program.WaitUntilCatching(SIGTERM));
    kill(program.pid(), SIGTERM);
    EXPECT_EQ(program.Wait(std::chrono::seconds(20)), 0);
    for (const StoredFile& f : stored) EXPECT_EQ(dir.Read(f.name), f.bytes) << f.name;
}

}  // namespace
