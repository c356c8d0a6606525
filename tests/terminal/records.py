# DataFiles for the tmux tests, written in the record layout (int16
# little-endian, blank-padded texts, Real6 numbers, zero link bytes) apart
# from the program's own writer, and read back as one line per record.
#   python3 records.py write FILE VCC "item,part,maker,qty,maxvcc,vcc,typ,max,pins" ...
#   python3 records.py read FILE    (prints "item part qty" per record)
import math
import struct
import sys

SIZE = 65


def real6(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))                  # v = m * 2**e, 0.5 <= m < 1
    frac = round((m * 2 - 1) * (1 << 39))      # 39 bits after the hidden 1
    b = bytes([e - 1 + 129]) + frac.to_bytes(5, "little")
    return b[:5] + bytes([b[5] | (0x80 if v < 0 else 0)])


def record(item, part, maker, qty, maxvcc, vcc, typ, mx, pins):
    r = struct.pack("<h", item) + part.ljust(15).encode() + maker.ljust(12).encode()
    r += struct.pack("<h", qty) + real6(maxvcc) + real6(vcc) + real6(typ) + real6(mx)
    return r + struct.pack("<h", pins) + bytes(8)


def header(vcc):
    h = bytearray(SIZE)
    h[2:17] = bytes([0xE4, 0xE1, 0xE3, 0xE8, 0xEA]) + b" " * 10
    h[37:43] = real6(vcc)
    return bytes(h)


def parse(line):
    f = line.split(",")
    return (int(f[0]), f[1], f[2], int(f[3]), float(f[4]), float(f[5]), float(f[6]), float(f[7]),
            int(f[8]))


if __name__ == "__main__":
    if sys.argv[1] == "write":
        with open(sys.argv[2], "wb") as out:
            out.write(header(float(sys.argv[3])))
            for line in sys.argv[4:]:
                out.write(record(*parse(line)))
    else:
        data = open(sys.argv[2], "rb").read()
        for at in range(SIZE, len(data) - SIZE + 1, SIZE):
            r = data[at:at + SIZE]
            print(struct.unpack("<h", r[0:2])[0], r[2:17].decode("cp437").rstrip(),
                  struct.unpack("<h", r[29:31])[0])
