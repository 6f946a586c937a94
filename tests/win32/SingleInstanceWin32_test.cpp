// Copies of the program contend for the named mutex "mutextavorin".
#include <gtest/gtest.h>

#include <windows.h>

#include "ChildProcess.h"
#include "platform/SingleInstance.h"

namespace {

// Takes the marker and says "held" or "busy"; holds it until its input closes.
ChildProcess StartCopy(const wchar_t* name)
{
    return ChildProcess(SiblingProgram(L"tavorin_lock_holder.exe"), name);
}

bool MutexExists(const wchar_t* name)
{
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name);
    if (!mutex) return false;
    CloseHandle(mutex);
    return true;
}

TEST(SingleInstanceWin32, ASecondCopyEndsWhileTheFirstRunsAndStartsOnceItIsGone)
{
    ChildProcess first = StartCopy(L"mutextavorin");
    ASSERT_TRUE(first.Started());
    ASSERT_EQ(first.ReadLine(), "held");
    // The marker is the plain session-local name, as other builds of the program look for it.
    EXPECT_TRUE(MutexExists(L"mutextavorin"));

    ChildProcess second = StartCopy(L"mutextavorin");
    EXPECT_EQ(second.ReadLine(), "busy");
    EXPECT_EQ(second.Wait(), 3);

    // A crash releases it too: the system closes the handle with the process.
    first.Kill();
    EXPECT_FALSE(MutexExists(L"mutextavorin"));
    ChildProcess third = StartCopy(L"mutextavorin");
    EXPECT_EQ(third.ReadLine(), "held");
    third.CloseInput();
    EXPECT_EQ(third.Wait(), 0);
}

TEST(SingleInstanceWin32, AMutexMadeByAnotherProgramUnderTheNameCountsAsARunningCopy)
{
    HANDLE foreign = CreateMutexW(nullptr, FALSE, L"mutextavorin-foreign");
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(SingleInstance::Acquire("mutextavorin-foreign"), nullptr);
    CloseHandle(foreign);
    EXPECT_NE(SingleInstance::Acquire("mutextavorin-foreign"), nullptr);
}

TEST(SingleInstanceWin32, OtherNamesAreIndependent)
{
    ChildProcess first = StartCopy(L"mutextavorin");
    ASSERT_EQ(first.ReadLine(), "held");
    ChildProcess other = StartCopy(L"another");
    EXPECT_EQ(other.ReadLine(), "held");
    other.CloseInput();
    first.CloseInput();
    EXPECT_EQ(other.Wait(), 0);
    EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
