"""Puts a Brotli and a gzip copy beside each of the named files of a folder: NAME.br and NAME.gz, which a web server
sends in the file's place to a browser that takes that encoding (nginx's brotli_static and gzip_static, say).

    precompress.py FOLDER NAME...

A copy bears its file's time to the nanosecond and is made again whenever the two differ, so a copy never outlives
the bytes that it holds. A copy that would be no smaller than its file is not kept.
"""

import gzip
import os
import sys
from concurrent.futures import ThreadPoolExecutor

import brotli


def compressed_copies(data):
    # mtime=0 leaves the time out of the gzip header, so that the same bytes give the same copy.
    yield ".br", lambda: brotli.compress(data, quality=11)
    yield ".gz", lambda: gzip.compress(data, compresslevel=9, mtime=0)


def precompress(path):
    try:
        stat = os.stat(path)
    except FileNotFoundError:
        # Another target has not made it yet.
        return
    with open(path, "rb") as file:
        data = file.read()
    for suffix, compress in compressed_copies(data):
        copy = path + suffix
        try:
            if os.stat(copy).st_mtime_ns == stat.st_mtime_ns:
                continue
        except FileNotFoundError:
            pass
        packed = compress()
        if len(packed) >= len(data):
            if os.path.exists(copy):
                os.remove(copy)
            continue
        partial = copy + ".partial"
        with open(partial, "wb") as file:
            file.write(packed)
        os.utime(partial, ns=(stat.st_atime_ns, stat.st_mtime_ns))
        os.replace(partial, copy)


def main(folder, names):
    # The compressors let go of the interpreter while they work, so the large files go side by side.
    with ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        list(pool.map(precompress, (os.path.join(folder, name) for name in names)))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
