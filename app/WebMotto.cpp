// The sentence of the day on the board: fetched in the background once the board shows. A
// try that finds no network is made again, quietly, for the first minutes after start; a
// failure that stays, or an answer without a sentence, gives the fallback text and one
// message that says what went wrong.
#include <windows.h>

#include <cstdlib>

#include "app/TaviroDlg.h"
#include "core/motto_retry.h"
#include "core/motto_text.h"
#include "resource.h"

namespace {

const char kMottoUrl[] = "http://open.iciba.com/dsapi/";

// Schools behind a mirror, and the tests, name another address.
std::string MottoUrl()
{
    const char* url = std::getenv("TAVIRO_MOTTO_URL");
    return url && *url ? url : kMottoUrl;
}

}  // namespace

void CTaviroDlg::StartMottoFetch()
{
    m_nextMottoTry.reset();
    if (m_mottoTries == 0) m_mottoStartedAt = CTime::GetCurrentTime().Seconds();
    m_mottoFetch = std::make_unique<SentenceFetch>(MottoUrl(), m_hWnd, WM_MOTTO_FETCHED,
                                                   static_cast<WPARAM>(++m_mottoTries));
}

// The wall clock decides, so that a clock moved on (or a PC woken from sleep) tries at once.
void CTaviroDlg::TryMottoAgainIfDue(CTime now)
{
    if (!m_nextMottoTry || m_mottoFetch || now.Seconds() < *m_nextMottoTry) return;
    StartMottoFetch();
}

void CTaviroDlg::OnMottoFetched(WPARAM tryNumber)
{
    if (!m_mottoFetch || tryNumber != static_cast<WPARAM>(m_mottoTries)) return;
    const MottoFetch fetch = m_mottoFetch->Result();
    m_mottoFetch.reset();
    if (fetch.fetched) return ShowMottoBody(fetch.body);
    if (fetch.networkAbsent) {
        m_nextMottoTry =
            NextMottoTry(++m_failedMottoTries, m_mottoStartedAt, CTime::GetCurrentTime().Seconds());
        if (m_nextMottoTry) return;
    }
    // The board stays in front and keeps ticking while the message waits for the teacher.
    ShowMottoBody(kMottoFallback);
    ::MessageBoxA(m_hWnd, fetch.failure.c_str(), "Taviro", MB_OK | MB_ICONEXCLAMATION);
}

void CTaviroDlg::ShowMottoBody(const std::string& body)
{
    m_strMotto = ComposeMotto(body, m_settings.signature);
    ::SetDlgItemTextA(m_hWnd, IDC_MOTTO, m_strMotto.c_str());
}
