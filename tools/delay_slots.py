#!/usr/bin/env python3
"""Names the delay-loaded functions of a PE program whose import slot holds no thunk.

Such a slot sends the function's first call to address 0 (a linker can drop the thunk of a
delay-load library as an unused jump stub). The delay-load descriptors are found by their symbols,
so the program must not be stripped. Prints one line per empty slot; exit status 1 when there is
any.

    tools/delay_slots.py program.exe nm-command
"""
import struct
import subprocess
import sys


def main(path, nm):
    image = open(path, 'rb').read()
    header = struct.unpack_from('<I', image, 0x3c)[0]
    sections, optional_size = struct.unpack_from('<HxxxxxxxxxxxxH', image, header + 6)
    optional = header + 24
    wide = struct.unpack_from('<H', image, optional)[0] == 0x20b  # PE32+
    base = struct.unpack_from('<Q' if wide else '<I', image, optional + (24 if wide else 28))[0]
    table = [struct.unpack_from('<8xIIII', image, optional + optional_size + 40 * i)
             for i in range(sections)]
    pointer = '<Q' if wide else '<I'
    size = struct.calcsize(pointer)

    def offset(rva):
        for virtual_size, address, raw_size, raw in table:
            if address <= rva < address + max(virtual_size, raw_size):
                return rva - address + raw
        raise ValueError(f'{path}: address {rva:#x} lies in no section')

    def text(rva):
        start = offset(rva)
        return image[start:image.index(b'\0', start)].decode()

    symbols = subprocess.run([nm, path], capture_output=True, text=True, check=True).stdout
    empty = 0
    for line in symbols.splitlines():
        fields = line.split()
        if len(fields) != 3 or not fields[2].lstrip('_').startswith('DELAY_IMPORT_DESCRIPTOR_'):
            continue
        # Attributes, DLL name, module handle, import slots, import names (relative addresses).
        descriptor = offset(int(fields[0], 16) - base)
        _, dll, _, slots, names = struct.unpack_from('<5I', image, descriptor)
        index = 0
        while (name := struct.unpack_from(pointer, image, offset(names) + size * index)[0]) != 0:
            if struct.unpack_from(pointer, image, offset(slots) + size * index)[0] == 0:
                function = f'#{name & 0xffff}' if name >> (size * 8 - 1) else text(name + 2)
                print(f'{path}: {text(dll)} {function} has no delay-load thunk')
                empty += 1
            index += 1
    return 1 if empty else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
