#include "platform/Diagnostics.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<DiagnosticSink> g_sink{nullptr};

}  // namespace

void SetDiagnosticSink(DiagnosticSink sink)
{
    g_sink = sink;
}

void Report(DiagnosticTopic topic, const std::string& message)
{
    if (const DiagnosticSink sink = g_sink) sink(topic, message);
}

}  // namespace platform
