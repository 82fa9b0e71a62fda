// The sentence of the day on the board: fetched once per start, or the fallback text after
// one message that says what went wrong.
#include <windows.h>

#include <cstdlib>

#include "app/TaviroDlg.h"
#include "core/motto_text.h"
#include "ui/daily_sentence.h"

namespace {

const char kMottoUrl[] = "http://open.iciba.com/dsapi/";

// Schools behind a mirror, and the tests, name another address.
std::string MottoUrl()
{
    const char* url = std::getenv("TAVIRO_MOTTO_URL");
    return url && *url ? url : kMottoUrl;
}

}  // namespace

std::string CTaviroDlg::FetchMottoBody()
{
    const MottoFetch fetch = FetchMotto(MottoUrl());
    if (fetch.fetched) return fetch.body;
    ::MessageBoxA(m_hWnd, fetch.failure.c_str(), "Taviro", MB_OK | MB_ICONEXCLAMATION);
    return kMottoFallback;
}
