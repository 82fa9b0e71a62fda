"""Writes the registry settings every test prefix needs, as a .reg file."""
import sys

FACES = ["宋体", "黑体", "新宋体", "SimSun", "SimHei", "NSimSun"]

lines = ["Windows Registry Editor Version 5.00", ""]
lines.append(r"[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]")
lines += [f'"{face}"="WenQuanYi Zen Hei"' for face in FACES]
lines.append("")
# WinINet must go straight to the loopback test server.
lines.append(r"[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings]")
lines.append('"ProxyEnable"=dword:00000000')
lines.append("")
with open(sys.argv[1], "wb") as out:
    out.write(b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le"))
