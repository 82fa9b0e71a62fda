// One board per folder: a second start for the same Text.ini brings the running board forward
// instead of opening a second one. Boards of different folders run side by side.
#pragma once
#include <windows.h>

#include <string>

#include "ui/kernel_handle.h"

class BoardInstance {
public:
    // Claims the folder of the settings file at `settingsPath` (relative to the working
    // directory). A successor that the board started itself waits for its predecessor to let go.
    explicit BoardInstance(const std::string& settingsPath);
    BoardInstance(const BoardInstance&) = delete;
    BoardInstance& operator=(const BoardInstance&) = delete;

    // False when another board runs for the same file: it has been asked to come forward, and
    // this start ends without a window.
    bool First() const { return m_first; }
    // Tells later starts which window to bring forward.
    void Publish(HWND board);

    // Marks the processes this one starts from now on as its successors.
    static void MarkSuccessor();
    // What a later start posts to the running board's window.
    static UINT ComeForwardMessage();

private:
    bool Claim(const std::wstring& name, bool successor);
    void AskRunningBoardForward();

    std::wstring m_name;
    KernelHandle m_mutex;
    KernelHandle m_mapping;
    bool m_first = true;
};
