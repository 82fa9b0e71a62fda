#include "app/DailySentence.h"

#include <cstdlib>

#include "core/motto_text.h"
#include "ui/sentence_fetch.h"

namespace {

const char kServiceUrl[] = "http://open.iciba.com/dsapi/";

// Schools behind a mirror, and the tests, name another address.
std::string ServiceUrl()
{
    const char* url = std::getenv("TAVIRO_MOTTO_URL");
    return url && *url ? url : kServiceUrl;
}

}  // namespace

void DailySentence::Fetch(HWND owner)
{
    const MottoFetch fetch = FetchSentence(ServiceUrl());
    if (fetch.fetched) {
        m_body = fetch.body;
        return;
    }
    m_body = kMottoFallback;
    ::MessageBoxA(owner, fetch.failure.c_str(), "Taviro", MB_OK | MB_ICONEXCLAMATION);
}
