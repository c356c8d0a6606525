# DataFiles and DataBases for the tmux tests, written in the record layout
# (int16 little-endian, blank-padded texts, Real6 numbers, links zero) by a
# writer of their own, so the program's files can be compared byte for byte.
import math
import struct


def real6(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))                  # v = m * 2**e, 0.5 <= m < 1
    frac = round((m * 2 - 1) * (1 << 39))      # 39 bits after the hidden 1
    b = bytes([e - 1 + 129]) + frac.to_bytes(5, "little")
    return b[:5] + bytes([b[5] | (0x80 if v < 0 else 0)])


def text(s, width):
    return s.ljust(width).encode()


def data_file(vcc, records):
    """records: (item, part, maker, qty, max Vcc, assigned Vcc, typ Icc, max Icc, pins)"""
    header = bytearray(65)
    header[2:17] = bytes([0xE4, 0xE1, 0xE3, 0xE8, 0xEA]) + b" " * 10
    header[37:43] = real6(vcc)
    out = bytes(header)
    for item, part, maker, qty, maxvcc, assigned, typ, mx, pins in records:
        out += struct.pack("<h", item) + text(part, 15) + text(maker, 12) + struct.pack("<h", qty)
        out += real6(maxvcc) + real6(assigned) + real6(typ) + real6(mx) + struct.pack("<h", pins) + bytes(8)
    return out


def data_base(records):
    """records: (item, part, maker, max Vcc, typ Icc, max Icc, pins)"""
    header = bytearray(57)
    header[2:17] = bytes([0xEC, 0xE9, 0xED, 0xEF, 0xF0]) + b" " * 10
    out = bytes(header)
    for item, part, maker, maxvcc, typ, mx, pins in records:
        out += struct.pack("<h", item) + text(part, 15) + text(maker, 12)
        out += real6(maxvcc) + real6(typ) + real6(mx) + struct.pack("<h", pins) + bytes(8)
    return out
