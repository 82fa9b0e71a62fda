// The board's successor: a new board from this exe in this working folder, so that it reads the
// same Text.ini. The menu's 重启 and the midnight restart both start it here.
#pragma once

enum class SuccessorStart {
    Started,
    // The exe or the folder is too deep for the ANSI functions: a cut path would start nothing.
    PathTooLong,
    // The system started nothing: the exe was renamed, moved or deleted while the board ran.
    NotStarted,
};

// Decides whether a successor can be started, and starts it. Only once it is Started may the
// running board end; otherwise it keeps counting.
SuccessorStart StartSuccessor();
