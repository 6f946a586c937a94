#include "platform/SingleInstance.h"

#include <windows.h>

namespace {

// The mutex is never released explicitly: its ownership ends with the process.
class MutexInstance final : public SingleInstance {
public:
    explicit MutexInstance(HANDLE mutex) : mutex_(mutex) {}

private:
    HANDLE mutex_;
};

std::wstring Widen(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::Acquire(const std::string& name)
{
    const std::wstring wide = Widen(name);
    if (HANDLE existing = OpenMutexW(MUTEX_ALL_ACCESS, FALSE, wide.c_str())) {
        CloseHandle(existing);
        return nullptr;
    }
    // A copy started with other rights (elevated) holds a mutex this one may not open.
    if (GetLastError() == ERROR_ACCESS_DENIED) return nullptr;
    HANDLE mutex = CreateMutexW(nullptr, TRUE, wide.c_str());
    const DWORD error = GetLastError();
    if (mutex && error == ERROR_ALREADY_EXISTS) {
        // Two copies started at once: the other one made it between our two calls.
        CloseHandle(mutex);
        return nullptr;
    }
    if (!mutex && error == ERROR_ACCESS_DENIED) return nullptr;
    // No mutex could be made at all: run rather than refuse to start.
    return std::make_unique<MutexInstance>(mutex);
}
