#include "common/Logging.h"

#include "platform/Diagnostics.h"

Q_LOGGING_CATEGORY(lcFiles, "tavorin.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDirectInput, "tavorin.directinput", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "tavorin.window", QtWarningMsg)

void RoutePlatformDiagnostics()
{
    platform::SetDiagnosticSink([](platform::DiagnosticTopic topic, const std::string& message) {
        switch (topic) {
        case platform::DiagnosticTopic::Window:
            qCInfo(lcWindow, "%s", message.c_str());
            break;
        }
    });
}
