"""Prints the target and the working folder of a Windows shortcut (.lnk).

    python3 shortcut.py FILE.lnk   ->  TARGET<TAB>WORKING_FOLDER

Reads the shell link format: a 76-byte header whose link flags say which
parts follow (target item list, link info, then the counted strings). The
target is the link info's local path; the working folder is the working
directory string. Exit 2 with a message for a file that is not a shortcut,
so a broken shortcut fails the test that asks, instead of crashing it.
"""
import struct
import sys

HEADER_SIZE = 0x4C
HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x01, 0x02, 0x80
# The optional strings, in the order they are stored.
STRING_FLAGS = (("name", 0x04), ("relative_path", 0x08), ("working_dir", 0x10),
                ("arguments", 0x20), ("icon_location", 0x40))


def link_info_path(data, start):
    """The local base path of the link info that starts at start, or ''."""
    _size, header_size, flags, _volume, base = struct.unpack_from("<5I", data, start)
    if not flags & 1:  # no local volume and path
        return ""
    if header_size >= 0x24:  # a Unicode local path is stored as well
        offset = struct.unpack_from("<I", data, start + 0x1C)[0]
        end = data.index(b"\0\0", start + offset)
        end += (end - start - offset) % 2  # keep UTF-16 code units whole
        return data[start + offset:end].decode("utf-16-le")
    end = data.index(b"\0", start + base)
    return data[start + base:end].decode("cp1252")


def read_shortcut(data):
    """(target, working folder) of the shortcut bytes; ValueError if none."""
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    pos = HEADER_SIZE
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        target = link_info_path(data, pos)
        pos += struct.unpack_from("<I", data, pos)[0]
    strings = {}
    width = 2 if flags & IS_UNICODE else 1
    for name, bit in STRING_FLAGS:
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            raw = data[pos + 2:pos + 2 + count * width]
            # Some writers count a closing NUL in the length: drop it.
            strings[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            pos += 2 + count * width
    return target, strings.get("working_dir", "")


def main():
    try:
        with open(sys.argv[1], "rb") as f:
            target, working = read_shortcut(f.read())
    except (OSError, ValueError, struct.error, UnicodeDecodeError) as error:
        print(f"shortcut.py: {sys.argv[1]}: {error}", file=sys.stderr)
        return 2
    print(f"{target}\t{working}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
