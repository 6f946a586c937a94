#pragma once

class QCoreApplication;

// The toolkit's own texts (Yes/No, OK/Cancel, the file dialogs and their
// questions) in Korean, like the rest of the program: from a `translations`
// folder beside the program (the Windows zip), else from Qt's own. False
// when neither holds them; the texts then stay English.
bool InstallKoreanTranslations(QCoreApplication& app);
