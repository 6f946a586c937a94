#pragma once

#include <memory>
#include <string>

// One running copy per user logon. The marker is released by the system when
// the process ends, however it ends.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;

    // nullptr when another copy already holds the marker `name`.
    static std::unique_ptr<SingleInstance> Acquire(const std::string& name);
};
