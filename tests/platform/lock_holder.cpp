// Takes the single-instance marker, says whether it got it, and holds it until
// its standard input closes.
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/SingleInstance.h"

int main(int argc, char* argv[])
{
    const std::string name = argc > 1 ? argv[1] : "mutextavorin";
    const auto instance = SingleInstance::Acquire(name);
    std::puts(instance ? "held" : "busy");
    std::fflush(stdout);
    if (!instance) return 3;
    std::string ignored;
    while (std::getline(std::cin, ignored)) {}
    return 0;
}
