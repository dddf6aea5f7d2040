#!/usr/bin/env python3
"""How far apart the kinds of ball look on a screenshot of the real window,
for normal vision, the three kinds of dichromacy and a grey screen.

    bench/kind_contrast.py <screenshot.png> <balls.txt>

balls.txt (written by tools/screenshots.cpp next to the picture) names one
ball of each kind and its box in the picture: "<kind> <x> <y> <width> <height>".
From each ball the 28x28 pixel patch around its centre is taken; two kinds are
as far apart as the mean CIE76 colour difference of their patches, pixel for
pixel. Dichromacy is simulated with the matrices of Machado, Oliveira and
Fernandes (2009) at severity 1.0, applied in linear RGB; grey compares the
lightness L* alone. Prints every pair and the worst pair of each vision.
"""
import itertools
import struct
import sys
import zlib

PATCH = 28

MACHADO = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA PNG without interlacing")
    step = 3 if colour == 2 else 4
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def to_linear(v):
    v /= 255
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def to_srgb(v):
    v = min(1.0, max(0.0, v))
    return 12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def lab(rgb):
    """CIE L*a*b* (D65) of a linear RGB triple."""
    r, g, b = rgb
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    fx, fy, fz = f(x), f(y), f(z)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def simulate(matrix, rgb):
    """A linear RGB triple as a dichromat sees it, clipped to the screen's gamut
    by way of sRGB, as a real screen would show it."""
    lin = tuple(to_linear(v) for v in rgb)
    seen = [sum(m * v for m, v in zip(row, lin)) for row in matrix]
    return tuple(to_linear(round(to_srgb(v) * 255)) for v in seen)


def patch(rows, x, y, w, h):
    left, top = x + (w - PATCH) // 2, y + (h - PATCH) // 2
    return [rows[j][i] for j in range(top, top + PATCH) for i in range(left, left + PATCH)]


def distance(a, b):
    return sum(sum((p - q) ** 2 for p, q in zip(u, v)) ** 0.5 for u, v in zip(a, b)) / len(a)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    _, _, rows = read_png(sys.argv[1])
    patches = {}
    with open(sys.argv[2]) as f:
        for line in f:
            kind, *box = line.split()
            patches[kind] = patch(rows, *map(int, box))
    visions = {"normal": lambda rgb: lab(tuple(to_linear(v) for v in rgb))}
    for name, matrix in MACHADO.items():
        visions[name] = lambda rgb, m=matrix: lab(simulate(m, rgb))
    visions["grey (L* only)"] = lambda rgb: (lab(tuple(to_linear(v) for v in rgb))[0], 0.0, 0.0)
    print(f"{'vision':16} {'worst pair':16} {'dE':>6}   all pairs")
    for name, seen in visions.items():
        looks = {kind: [seen(p) for p in pixels] for kind, pixels in patches.items()}
        pairs = {f"{a}-{b}": distance(looks[a], looks[b]) for a, b in itertools.combinations(looks, 2)}
        worst = min(pairs, key=pairs.get)
        listed = " ".join(f"{pair} {d:.1f}" for pair, d in pairs.items())
        print(f"{name:16} {worst:16} {pairs[worst]:6.1f}   {listed}")


if __name__ == "__main__":
    main()
