// The sound the board will play: an existing file chosen here, shown
// shortened in its narrow box.
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "core/file_filter.h"
#include "core/path_shorten.h"
#include "dialogs/Sound.h"
#include "resource.h"
#include "ui/late_calls.h"

namespace {

const char kSoundFilter[] = "声音文件(*.mp3)|*.mp3|声音文件(*.wav)|*.wav||";
const DWORD kChosenPathSize = 1024;

}  // namespace

void CSound::OnUseFile()
{
    const std::string filter = FileDialogFilter(kSoundFilter);
    std::vector<char> path(kChosenPathSize, '\0');
    OPENFILENAMEA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = m_hWnd;
    choice.lpstrFilter = filter.c_str();
    choice.nFilterIndex = 1;
    choice.lpstrFile = path.data();
    choice.nMaxFile = kChosenPathSize;
    choice.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (late::GetOpenFileNameA(&choice)) m_strSoundFile = path.data();
    ShowSoundFile();
    ShowStateBoxes();
}

void CSound::ShowSoundFile() { m_strFileShown = ShortenedPath(m_strSoundFile); }

// Only the two read-only boxes are refreshed: the time fields and the check
// box keep whatever the user has typed or ticked since the last exchange.
void CSound::ShowStateBoxes() const
{
    SetDlgItemText(IDC_SND_FILE_SHOWN, m_strFileShown);
    SetDlgItemText(IDC_SND_ELAPSED, m_strElapsed);
}
