#include "tests/e2e/sound_support.h"

#include <vfw.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/recorder_state.h"
#include "resource.h"

namespace sound_e2e {

namespace {

const char kNoticeCaption[] = " 消息";
// Controls of the system's open-file dialog.
const int kChooserFileName = 1148;
const int kChooserFileTypes = 1136;
const char kWineHomeVariable[] = "WINEHOMEDIR";
const char kNtPrefix[] = "\\??\\";
// Both directions name a card that no machine has.
const char kMissingCard[] =
    "pcm.!default { type hw card 99 }\n"
    "ctl.!default { type hw card 99 }\n";

// Sets (+) or clears (-) the immutable flag of a Unix path, as chattr does, through python3,
// which both test roots have (the Debian 13 one has no chattr).
const char kSetImmutable[] =
    "import fcntl,os,struct,sys;"
    "fd=os.open(sys.argv[2],os.O_RDONLY);"
    "f=struct.unpack('i',fcntl.ioctl(fd,0x80086601,bytes(4)))[0];"
    "fcntl.ioctl(fd,0x40086602,struct.pack('i',f|16 if sys.argv[1]=='+' else f&~16))";

// Wine's own call; the folders of a run are under Z:, the root of the Unix file system.
std::string UnixPathOf(const std::string& path)
{
    using UnixFileName = char*(CDECL*)(const WCHAR*);
    const FARPROC address =
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(address));
    if (!unixFileName) return "";
    const std::wstring wide(path.begin(), path.end());
    char* unixPath = unixFileName(wide.c_str());
    if (!unixPath) return "";
    const std::string copy = unixPath;
    ::HeapFree(::GetProcessHeap(), 0, unixPath);
    return copy;
}

// Wine starts a Linux program that a Windows one names, but tells nothing of how it ended.
void RunImmutableFlag(char sign, const std::string& unixPath)
{
    std::string commandLine = std::string("Z:\\usr\\bin\\python3 -c \"") + kSetImmutable + "\" " +
                              sign + " \"" + unixPath + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return;
    ::WaitForSingleObject(process.hProcess, 10000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

// A file that can be opened for writing, or a folder in which a file can be created (and goes
// again when it is closed).
bool CanWrite(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    const bool folder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    HANDLE file = folder ? ::CreateFileA((path + "\\immutable-probe").c_str(), GENERIC_WRITE, 0,
                                         nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr)
                         : ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

HWND ClickForDialog(const Board& board, HWND owner, int button)
{
    Click(owner, button);
    return settings_e2e::WaitForWindowOf(board, kSoundCaption);
}

void AppendLittleEndian(std::string* bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes->push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string FolderWith(const std::string& name, const IniEntries& entries)
{
    const std::string folder = FreshFolder(name);
    WriteFileBytes(folder + "\\Text.ini", IniText(entries));
    return folder;
}

OpenedDialogs OpenSoundDialog(const Board& board)
{
    OpenedDialogs dialogs;
    dialogs.settings = settings_e2e::OpenSettingsDialog(board);
    if (dialogs.settings) dialogs.sound = ReopenSoundDialog(board, dialogs.settings);
    return dialogs;
}

HWND ReopenSoundDialog(const Board& board, HWND settings)
{
    return ClickForDialog(board, settings, IDC_SET_SOUND);
}

std::string TakeNotice(const Board& board)
{
    HWND notice = settings_e2e::WaitForWindowOf(board, kNoticeCaption);
    EXPECT_NE(nullptr, notice) << "no notice";
    if (!notice) return "";
    const std::string text = ItemText(notice, IDC_MSG_TEXT);
    settings_e2e::PressEscape(notice);
    settings_e2e::WaitUntilGone(notice);
    return text;
}

std::string TakePrompt(const Board& board)
{
    HWND prompt = settings_e2e::WaitForWindowOf(board, settings_e2e::kPromptCaption);
    EXPECT_NE(nullptr, prompt) << "no prompt";
    if (!prompt) return "";
    const std::string text = MessageBoxText(prompt);
    settings_e2e::PressEscape(prompt);
    settings_e2e::WaitUntilGone(prompt);
    return text;
}

bool WaitForText(HWND dialog, int id, const std::string& text, DWORD timeoutMs)
{
    static HWND const kFound = reinterpret_cast<HWND>(1);
    return WaitFor([&] { return ItemText(dialog, id) == text ? kFound : nullptr; }, timeoutMs) !=
           nullptr;
}

std::vector<std::string> TextsUntil(HWND dialog, int id, const std::string& last, DWORD timeoutMs)
{
    std::vector<std::string> seen{ItemText(dialog, id)};
    const DWORD started = ::GetTickCount();
    while (seen.back() != last && ::GetTickCount() - started < timeoutMs) {
        Pause(20);
        const std::string now = ItemText(dialog, id);
        if (now != seen.back()) seen.push_back(now);
    }
    return seen;
}

HANDLE ButtonIcon(HWND dialog, int id)
{
    DWORD_PTR icon = 0;
    ::SendMessageTimeoutA(::GetDlgItem(dialog, id), BM_GETIMAGE, IMAGE_ICON, 0, SMTO_ABORTIFHUNG,
                          5000, &icon);
    return reinterpret_cast<HANDLE>(icon);
}

HWND WaitForFileChooser(const Board& board)
{
    const DWORD process = board.ProcessId();
    return WaitFor([process]() -> HWND {
        for (HWND window : TopWindowsOf(process))
            if (::IsWindowVisible(window) && ::GetDlgItem(window, kChooserFileTypes)) return window;
        return nullptr;
    });
}

// List controls are Unicode windows, and Wine hands their items to another
// process's ANSI request unconverted; ask in Unicode and convert here.
std::vector<std::string> ComboTexts(HWND comboBox)
{
    std::vector<std::string> items;
    DWORD_PTR count = 0;
    ::SendMessageTimeoutW(comboBox, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    for (DWORD_PTR i = 0; i < count; ++i) {
        wchar_t wide[256] = {};
        ::SendMessageTimeoutW(comboBox, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide),
                              SMTO_ABORTIFHUNG, 5000, nullptr);
        char text[512] = {};
        ::WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        items.push_back(text);
    }
    return items;
}

std::vector<std::string> FileTypesOffered(HWND chooser)
{
    return ComboTexts(::GetDlgItem(chooser, kChooserFileTypes));
}

// The name box is an edit inside a combo box inside another; all three carry
// the same id.
void TypeFileName(HWND chooser, const std::string& path)
{
    HWND box = ::GetDlgItem(chooser, kChooserFileName);
    for (HWND inner = box; inner; inner = ::GetWindow(inner, GW_CHILD)) box = inner;
    ::SendMessageTimeoutA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
}

// The driver program links no multimedia library; the one function it needs
// is looked up.
bool IsMciErrorText(const std::string& text)
{
    using ErrorText = BOOL(WINAPI*)(DWORD, LPSTR, UINT);
    HMODULE winmm = ::LoadLibraryA("winmm.dll");
    FARPROC address = winmm ? ::GetProcAddress(winmm, "mciGetErrorStringA") : nullptr;
    auto errorText = reinterpret_cast<ErrorText>(reinterpret_cast<void*>(address));
    bool found = false;
    for (DWORD code = MCIERR_BASE + 1; errorText && !found && code < MCIERR_CUSTOM_DRIVER_BASE;
         ++code) {
        char message[256] = {};
        found = errorText(code, message, sizeof message) && text == message;
    }
    if (winmm) ::FreeLibrary(winmm);
    return found;
}

FileLock::FileLock(const std::string& path)
    : m_file(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
{
}

void FileLock::Release()
{
    if (m_file != INVALID_HANDLE_VALUE) ::CloseHandle(m_file);
    m_file = INVALID_HANDLE_VALUE;
}

Immutable::Immutable(const std::string& path) : m_path(path), m_unixPath(UnixPathOf(path))
{
    if (m_unixPath.empty()) return;
    RunImmutableFlag('+', m_unixPath);
    m_active = WaitUntil([&] { return !CanWrite(m_path); }, 10000);
}

Immutable::~Immutable()
{
    if (m_unixPath.empty()) return;
    RunImmutableFlag('-', m_unixPath);
    WaitUntil([&] { return CanWrite(m_path); }, 10000);
}

bool IsWaveWithSound(const std::string& bytes)
{
    return WaveHasSound(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Half a second of a 440 Hz square wave, mono, 8 bits at 11025 Hz.
std::string SampleWave()
{
    const std::uint32_t rate = 11025;
    std::string samples;
    for (std::uint32_t i = 0; i < rate / 2; ++i)
        samples.push_back(static_cast<char>((i * 880 / rate) % 2 ? 0xC0 : 0x40));
    std::string wave = "RIFF";
    AppendLittleEndian(&wave, static_cast<std::uint32_t>(36 + samples.size()), 4);
    wave += "WAVEfmt ";
    AppendLittleEndian(&wave, 16, 4);
    AppendLittleEndian(&wave, WAVE_FORMAT_PCM, 2);
    AppendLittleEndian(&wave, 1, 2);     // channels
    AppendLittleEndian(&wave, rate, 4);  // samples per second
    AppendLittleEndian(&wave, rate, 4);  // bytes per second
    AppendLittleEndian(&wave, 1, 2);     // block align
    AppendLittleEndian(&wave, 8, 2);     // bits per sample
    wave += "data";
    AppendLittleEndian(&wave, static_cast<std::uint32_t>(samples.size()), 4);
    return wave + samples;
}

NoSoundDevices::NoSoundDevices()
{
    const char* home = std::getenv(kWineHomeVariable);
    if (!home || std::strncmp(home, kNtPrefix, std::strlen(kNtPrefix)) != 0) return;
    m_path = std::string(home + std::strlen(kNtPrefix)) + "\\.asoundrc";
    m_saved = ReadFileBytes(m_path);
    WriteFileBytes(m_path, kMissingCard);
    m_active = ReadFileBytes(m_path) == kMissingCard;
}

NoSoundDevices::~NoSoundDevices()
{
    if (m_active) WriteFileBytes(m_path, m_saved);
}

std::vector<HWND> MciWindowsOf(HWND board)
{
    std::vector<HWND> players;
    for (HWND child : ChildWindowsOf(board)) {
        char className[64] = {};
        ::GetClassNameA(child, className, sizeof className);
        if (std::strcmp(className, MCIWND_WINDOW_CLASS) == 0) players.push_back(child);
    }
    return players;
}

// The player writes the name into a buffer of the board's own memory, since
// a pointer of this process means nothing there.
std::string MciFileName(const Board& board, HWND player)
{
    const SIZE_T size = 1024;
    void* remote = ::VirtualAllocEx(board.Process(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (!remote) return "";
    ::SendMessageTimeoutA(player, MCIWNDM_GETFILENAMEA, size, reinterpret_cast<LPARAM>(remote),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
    char name[size] = {};
    ::ReadProcessMemory(board.Process(), remote, name, size - 1, nullptr);
    ::VirtualFreeEx(board.Process(), remote, 0, MEM_RELEASE);
    return name;
}

}  // namespace sound_e2e
