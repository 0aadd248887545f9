#!/usr/bin/env python3
"""The release's zip: packs a staged folder, and checks a zip against the files it must hold.

  tools/release_zip.py pack ZIP FOLDER    every file under FOLDER, named relative to it
  tools/release_zip.py check ZIP FOLDER NAME...
                                          the zip holds exactly the NAMEs, each as FOLDER/NAME

Names are stored in Shift_JIS (cp932), as the zip folders of a Japanese Windows read them, with the
UTF-8 name beside them in the Info-ZIP Unicode path field for other unpackers.
"""
import pathlib
import struct
import sys
import zipfile
import zlib

UNICODE_PATH = 0x7075


class JapaneseName(zipfile.ZipInfo):
    def _encodeFilenameFlags(self):
        return self.filename.encode("cp932"), self.flag_bits & ~0x800


def unicode_path_field(name):
    encoded = name.encode("cp932")
    data = struct.pack("<BI", 1, zlib.crc32(encoded)) + name.encode("utf-8")
    return struct.pack("<HH", UNICODE_PATH, len(data)) + data


def files_of(folder):
    return {path.relative_to(folder).as_posix(): path
            for path in sorted(folder.rglob("*")) if path.is_file()}


def pack(zip_path, folder):
    zip_path.unlink(missing_ok=True)
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, path in files_of(folder).items():
            info = JapaneseName.from_file(path, name)
            info.compress_type = zipfile.ZIP_DEFLATED
            if not name.isascii():
                info.extra = unicode_path_field(name)
            archive.writestr(info, path.read_bytes())


def unicode_name(extra):
    while len(extra) >= 4:
        kind, size = struct.unpack_from("<HH", extra)
        if kind == UNICODE_PATH:
            return extra[9:4 + size].decode("utf-8")
        extra = extra[4 + size:]
    return None


def check(zip_path, folder, names):
    problems = []
    expected = {name: folder / name for name in names}
    with zipfile.ZipFile(zip_path, metadata_encoding="cp932") as archive:
        found = {}
        for info in archive.infolist():
            found[info.filename] = info
            if info.flag_bits & 0x800:
                problems.append(f"{info.filename} is stored as UTF-8")
            if not info.filename.isascii() and unicode_name(info.extra) != info.filename:
                problems.append(f"{info.filename} lacks its Unicode name")
        for name in sorted(set(expected) - set(found)):
            problems.append(f"{name} is missing")
        for name in sorted(set(found) - set(expected)):
            problems.append(f"{name} does not belong")
        for name in sorted(set(expected) & set(found)):
            if archive.read(found[name]) != expected[name].read_bytes():
                problems.append(f"{name} differs from {expected[name]}")
    for problem in problems:
        print(f"dist: {zip_path.name}: {problem}", file=sys.stderr)
    return not problems


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "pack":
        pack(pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]))
    elif len(sys.argv) > 4 and sys.argv[1] == "check":
        if not check(pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]), sys.argv[4:]):
            sys.exit(1)
    else:
        print("usage: tools/release_zip.py pack ZIP FOLDER | check ZIP FOLDER NAME...",
              file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
