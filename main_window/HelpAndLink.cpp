// The help box and the maker's web page.

#include "main_window/HelpText.h"
#include "main_window/ProgUnit.h"
#include "main_window/StoredLayout.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

void TMyForm::btHelpClick(TObject*) { ShowMessagePos(HelpText(), -1, -1); }

void TMyForm::lblurlClick(TObject*)
{
    // The address is fixed at build time and only ever an https address; whether the
    // desktop managed to open it is not reported.
    const QString noParameters;
    ShellExecuteW(this, QStringLiteral("open"), HomeUrl(), noParameters, nullptr, SW_SHOWNORMAL);
}
