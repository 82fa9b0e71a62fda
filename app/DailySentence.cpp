#include "app/DailySentence.h"

#include "core/motto_text.h"
#include "core/program_name.h"
#include "ui/sentence_fetch.h"

namespace {

// A school that must go through a proxy sets it in the system's Internet settings.
const char kServiceUrl[] = "http://open.iciba.com/dsapi/";

}  // namespace

void DailySentence::Fetch(HWND owner)
{
    const MottoFetch fetch = GetUrlText(kServiceUrl);
    if (fetch.fetched) {
        m_body = fetch.body;
        return;
    }
    m_body = kMottoFallback;
    ::MessageBoxA(owner, fetch.failure.c_str(), kProgramName, MB_OK | MB_ICONEXCLAMATION);
}
