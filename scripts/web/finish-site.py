#!/usr/bin/env python3
"""Finishes the built site for phones on slow lines.

Usage: finish-site.py SITE_DIR WEB_SOURCE_DIR

- Names one version for the build (a hash of what the page loads) and writes it, with the
  sizes of the files the page downloads, into index.html, and into the service worker
  with the list of files it keeps for offline play.
- Paints the app icons (192, 512, a maskable 512 and the 180 px apple-touch-icon) and
  copies the web app manifest.
- Writes a .br and a .gz copy beside each file a browser fetches, for a server that sends
  them as they are (web/serve.mjs does).
"""
import gzip
import hashlib
import json
import math
import pathlib
import shutil
import struct
import subprocess
import sys
import zlib

# What the page downloads itself, counted on its loading bar; versioned in their URLs.
DOWNLOADS = ["hexpop.wasm", "hexpop.js", "hexpop.data"]
# What else a start needs, kept by the service worker beside the downloads.
PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest", "icon-192.png", "icon-512.png",
              "icon-maskable-512.png", "apple-touch-icon.png"]
COMPRESSED = [".html", ".js", ".wasm", ".data", ".webmanifest", ".json"]

BACKGROUND = (22, 26, 38)
# The balls on the icon: centre (in units of the icon's size), radius, colour.
BALLS = [((0.36, 0.40), 0.15, (230, 57, 70)), ((0.64, 0.40), 0.15, (69, 123, 240)),
         ((0.50, 0.64), 0.15, (255, 204, 51))]


def png(width, height, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon(size, content_scale, rounded):
    """Three shaded balls on the game's backdrop; `content_scale` shrinks them towards the
    centre (a maskable icon keeps its picture inside the middle 80 %)."""
    out = bytearray(size * size * 4)
    corner = size * 0.18 if rounded else 0.0
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            # Coverage of the rounded square, for its soft edge.
            dx = max(corner - px, 0.0, px - (size - corner))
            dy = max(corner - py, 0.0, py - (size - corner))
            inside = min(1.0, max(0.0, corner - math.hypot(dx, dy) + 0.5)) if corner else 1.0
            r, g, b = BACKGROUND
            for (cx, cy), radius, colour in BALLS:
                cx = 0.5 + (cx - 0.5) * content_scale
                cy = 0.5 + (cy - 0.5) * content_scale
                rr = radius * content_scale * size
                d = math.hypot(px - cx * size, py - cy * size)
                cover = min(1.0, max(0.0, rr - d + 0.5))
                if cover <= 0.0:
                    continue
                # Lit from the top left.
                light = max(0.0, 1.0 - math.hypot(px - (cx * size - rr * 0.35), py - (cy * size - rr * 0.35)) / (rr * 1.6))
                shade = [min(255, c * (0.65 + 0.35 * light) + 120 * light ** 4) for c in colour]
                r, g, b = (r + (s - r) * cover for s, r in zip(shade, (r, g, b)))
            at = (y * size + x) * 4
            out[at:at + 4] = bytes((round(r), round(g), round(b), round(255 * inside)))
    return png(size, size, bytes(out))


def paint_icons(site):
    wanted = {"icon-192.png": (192, 1.0, True), "icon-512.png": (512, 1.0, True),
              "icon-maskable-512.png": (512, 0.8, False), "apple-touch-icon.png": (180, 1.0, False)}
    for name, (size, scale, rounded) in wanted.items():
        target = site / name
        if not target.exists():
            target.write_bytes(icon(size, scale, rounded))


def compress(path):
    data = path.read_bytes()
    gz = path.with_name(path.name + ".gz")
    br = path.with_name(path.name + ".br")
    stamp = path.stat().st_mtime
    if not gz.exists() or gz.stat().st_mtime < stamp:
        gz.write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    if not br.exists() or br.stat().st_mtime < stamp:
        subprocess.run(["brotli", "-f", "-q", "11", "-o", str(br), str(path)], check=True)


def main():
    if len(sys.argv) != 3:
        print("usage: finish-site.py SITE_DIR WEB_SOURCE_DIR", file=sys.stderr)
        return 2
    site, web = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for name in DOWNLOADS + ["page.js"]:
        if not (site / name).is_file():
            print(f"finish-site: {site / name} is missing", file=sys.stderr)
            return 1
    digest = hashlib.sha256()
    for name in DOWNLOADS + ["page.js"]:
        digest.update((site / name).read_bytes())
    for name in ["index.html", "sw.js", "manifest.webmanifest"]:
        digest.update((web / name).read_bytes())
    version = digest.hexdigest()[:12]
    build = {"version": version, "sizes": {name: (site / name).stat().st_size for name in DOWNLOADS}}

    page = (web / "index.html").read_text(encoding="utf-8")
    (site / "index.html").write_text(page.replace("@HEXPOP_BUILD@", json.dumps(build, separators=(",", ":")))
                                     .replace("@HEXPOP_VERSION@", version), encoding="utf-8")
    shutil.copyfile(web / "manifest.webmanifest", site / "manifest.webmanifest")
    paint_icons(site)
    kept = [f"{name}?v={version}" for name in DOWNLOADS + ["page.js"]] + [n for n in PAGE_FILES if n != "page.js"]
    worker = (web / "sw.js").read_text(encoding="utf-8")
    (site / "sw.js").write_text(worker.replace("@HEXPOP_VERSION@", version)
                                .replace("@HEXPOP_FILES@", json.dumps(kept)), encoding="utf-8")
    for path in sorted(site.iterdir()):
        if path.is_file() and path.suffix in COMPRESSED:
            compress(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
