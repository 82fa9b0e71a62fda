"""Writes the registry settings every test prefix needs, as a .reg file."""
import sys

FACES = ["宋体", "黑体", "新宋体", "SimSun", "SimHei", "NSimSun"]
# Latin faces the program asks for, mapped to metrically compatible fonts
# that setup installs, so pixels do not depend on what else the machine has.
LATIN_FACES = {"Arial": "Liberation Sans", "Times New Roman": "Liberation Serif",
               "Courier New": "Liberation Mono"}

lines = ["Windows Registry Editor Version 5.00", ""]
lines.append(r"[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]")
lines += [f'"{face}"="WenQuanYi Zen Hei"' for face in FACES]
lines += [f'"{face}"="{font}"' for face, font in LATIN_FACES.items()]
lines.append("")
# Without a window manager, Wine waits about 2 s for one whenever a managed
# window is hidden; unmanaged windows need none.
lines.append(r"[HKEY_CURRENT_USER\Software\Wine\X11 Driver]")
lines.append('"Managed"="N"')
lines.append("")
# WinINet must go straight to the loopback test server.
lines.append(r"[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings]")
lines.append('"ProxyEnable"=dword:00000000')
lines.append("")
# A crashing program ends at once, its backtrace in the log, instead of
# waiting behind Wine's crash dialog.
lines.append(r"[HKEY_CURRENT_USER\Software\Wine\WineDbg]")
lines.append('"ShowCrashDialog"=dword:00000000')
lines.append("")
with open(sys.argv[1], "wb") as out:
    out.write(b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le"))
