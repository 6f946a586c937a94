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
    return std::make_unique<MutexInstance>(CreateMutexW(nullptr, TRUE, wide.c_str()));
}
