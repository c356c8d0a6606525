#!/usr/bin/env python3
"""Writes a DataFile for the tmux tests, in the record layout and independent
of the program's own writer: a header (signature, ASSIGNED Vcc as a Real6) and
one 65-byte record per line, int16 little-endian, blank-padded texts, Real6
numbers, link bytes zero.

Usage: write_datafile.py FILE VCC "item part maker qty maxvcc vcc typ max pins" ...
"""
import math
import struct
import sys


def real6(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))                  # v = m * 2**e, 0.5 <= m < 1
    frac = round((m * 2 - 1) * (1 << 39))      # 39 bits after the hidden 1
    b = bytes([e - 1 + 129]) + frac.to_bytes(5, "little")
    return b[:5] + bytes([b[5] | (0x80 if v < 0 else 0)])


def record(item, part, maker, qty, maxvcc, vcc, typ, mx, pins):
    r = struct.pack("<h", int(item)) + part.ljust(15).encode() + maker.ljust(12).encode()
    r += struct.pack("<h", int(qty)) + real6(float(maxvcc)) + real6(float(vcc))
    r += real6(float(typ)) + real6(float(mx))
    return r + struct.pack("<h", int(pins)) + bytes(8)


header = bytearray(65)
header[2:17] = bytes([0xE4, 0xE1, 0xE3, 0xE8, 0xEA]) + b" " * 10
header[37:43] = real6(float(sys.argv[2]))
with open(sys.argv[1], "wb") as f:
    f.write(bytes(header))
    for line in sys.argv[3:]:
        f.write(record(*line.split()))
