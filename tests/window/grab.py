#!/usr/bin/env python3
"""Saves what an X window shows as a PNG, and says how much of a rectangle differs between two such pictures.

grab.py WINDOW FILE.png            saves the window; fails if a whole row or column at its edges is black
grab.py differs A.png B.png L T R B prints the share of pixels in the rectangle that differ clearly
"""
import ctypes
import struct
import sys
import zlib


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int)]
    # The rest of XWindowAttributes is not read; room for it.
    _fields_ += [("rest", ctypes.c_ubyte * 256)]


def grab(window):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("grab.py: no X display")
    attributes = Attributes()
    x11.XGetWindowAttributes(display, window, ctypes.byref(attributes))
    z_pixmap = 2
    image = x11.XGetImage(display, window, 0, 0, attributes.width, attributes.height, 0xFFFFFFFF, z_pixmap)
    if not image or image.contents.bits_per_pixel != 32:
        sys.exit("grab.py: cannot read the window")
    picture = image.contents
    raw = ctypes.string_at(picture.data, picture.bytes_per_line * picture.height)
    rows = []
    for y in range(picture.height):
        line = raw[y * picture.bytes_per_line:y * picture.bytes_per_line + picture.width * 4]
        # Blue, green, red, unused: to red, green, blue.
        rgb = bytearray(picture.width * 3)
        rgb[0::3] = line[2::4]
        rgb[1::3] = line[1::4]
        rgb[2::3] = line[0::4]
        rows.append(bytes(rgb))
    return picture.width, picture.height, rows


def save(path, width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    body = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(body, 6)) + chunk(b"IEND", b""))


def load(path):
    with open(path, "rb") as source:
        data = source.read()
    position, width, height, packed = 8, 0, 0, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            packed += body
        position += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 3 + 1
    # Only what save() writes: no filters.
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def black(pixels):
    return max(pixels) < 8


def edges_are_drawn(width, height, rows):
    if black(rows[0]) or black(rows[-1]):
        return False
    columns = [bytes(row[x * 3 + c] for row in rows for c in range(3)) for x in (0, width - 1)]
    return not any(black(column) for column in columns)


def differs(first, second, left, top, right, bottom):
    _, _, a = load(first)
    _, _, b = load(second)
    changed = total = 0
    for y in range(max(top, 0), min(bottom, len(a), len(b))):
        for x in range(max(left, 0), min(right, len(a[y]) // 3)):
            total += 1
            changed += sum(abs(a[y][x * 3 + c] - b[y][x * 3 + c]) for c in range(3)) > 60
    return changed / max(total, 1)


def main():
    if sys.argv[1] == "differs":
        print(f"{differs(sys.argv[2], sys.argv[3], *map(int, sys.argv[4:8])):.2f}")
        return
    width, height, rows = grab(int(sys.argv[1]))
    save(sys.argv[2], width, height, rows)
    if not edges_are_drawn(width, height, rows):
        sys.exit(f"grab.py: {sys.argv[2]} has a black band along an edge")


main()
