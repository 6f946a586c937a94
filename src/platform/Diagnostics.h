#pragma once

#include <string>

// A trail of what the platform layer gave up on. The layer has no logging of
// its own; the program routes these to its logging categories, and without a
// sink they go nowhere.
namespace platform {

enum class DiagnosticTopic {
    Window,  // other programs' windows and the synthesised keys
};

using DiagnosticSink = void (*)(DiagnosticTopic topic, const std::string& message);

void SetDiagnosticSink(DiagnosticSink sink);
void Report(DiagnosticTopic topic, const std::string& message);

}  // namespace platform
