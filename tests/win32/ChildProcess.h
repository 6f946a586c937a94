#pragma once

// Another program started with pipes for its standard input and output, as a
// second copy of ours or a target program would run beside us.

#include <windows.h>

#include <string>

#include "platform/Shell.h"

class ChildProcess {
public:
    ChildProcess(const std::wstring& program, const std::wstring& arguments)
    {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!CreatePipe(&childInput, &toChild_, &inheritable, 0)) return;
        if (!CreatePipe(&fromChild_, &childOutput, &inheritable, 0)) return;
        SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = childOutput;
        std::wstring commandLine = L"\"" + program + L"\" " + arguments;
        PROCESS_INFORMATION info{};
        if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &info)) {
            process_ = info.hProcess;
            CloseHandle(info.hThread);
        }
        CloseHandle(childInput);
        CloseHandle(childOutput);
    }
    ~ChildProcess()
    {
        if (process_ && Wait(0) == kStillRunning) Kill();
        for (HANDLE h : {process_, toChild_, fromChild_}) {
            if (h) CloseHandle(h);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static constexpr int kStillRunning = -1;

    bool Started() const { return process_ != nullptr; }
    HANDLE handle() const { return process_; }

    // One line of its output without the line break; empty at its end.
    std::string ReadLine()
    {
        std::string line;
        char c = 0;
        DWORD read = 0;
        while (ReadFile(fromChild_, &c, 1, &read, nullptr) && read == 1 && c != '\n') {
            if (c != '\r') line += c;
        }
        return line;
    }

    // Bytes to its standard input.
    bool Write(const std::string& bytes)
    {
        DWORD written = 0;
        return WriteFile(toChild_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
               && written == bytes.size();
    }

    void CloseInput()
    {
        CloseHandle(toChild_);
        toChild_ = nullptr;
    }

    // Its exit code, or kStillRunning when it has not ended within `ms`.
    int Wait(DWORD ms = 20000)
    {
        if (WaitForSingleObject(process_, ms) != WAIT_OBJECT_0) return kStillRunning;
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        return static_cast<int>(code);
    }

    // Ends it as a crash would: no clean-up of its own runs.
    void Kill()
    {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 20000);
    }

private:
    HANDLE process_ = nullptr;
    HANDLE toChild_ = nullptr;
    HANDLE fromChild_ = nullptr;
};

// A program built beside the test program.
inline std::wstring SiblingProgram(const wchar_t* name)
{
    const std::u16string dir = platform::GetAppDir();
    return std::wstring(dir.begin(), dir.end()) + L"\\" + name;
}
