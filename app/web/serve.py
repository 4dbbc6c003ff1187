#!/usr/bin/python3
"""Serves the built page (./web): files compressed with gzip for browsers that
take it (most of the page's bytes are text, code and sounds that shrink by
half), revalidated at each visit so a new build is seen at once.

    serve.py DIR [--host ADDRESS] [--port N]
"""
import argparse
import functools
import gzip
import http.server
import os
import sys
import threading

COMPRESSED = {".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".svg", ".txt", ".input"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                             ".data": "application/octet-stream", ".js": "text/javascript"})
    cache = {}  # path -> (mtime, size, gzipped bytes)
    lock = threading.Lock()
    quiet = True

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def gzipped(self, path, st):
        key = (st.st_mtime_ns, st.st_size)
        with self.lock:
            hit = self.cache.get(path)
        if hit and hit[0] == key:
            return hit[1]
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=6, mtime=0)
        with self.lock:
            self.cache[path] = (key, body)
        return body

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return super().send_head()
        st = os.stat(path)
        if self.headers.get("If-Modified-Since") == self.date_time_string(int(st.st_mtime)):
            self.send_response(304)
            self.end_headers()
            return None
        body = self.gzipped(path, st)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(st.st_mtime)))
        self.end_headers()
        return _Body(body)


class _Body:
    """What copyfile reads the compressed bytes from."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def read(self, n=-1):
        end = len(self.data) if n < 0 else min(len(self.data), self.at + n)
        chunk, self.at = self.data[self.at:end], end
        return chunk

    def close(self):
        pass


def make_server(directory, host="127.0.0.1", port=0):
    handler = functools.partial(PageHandler, directory=directory)
    return http.server.ThreadingHTTPServer((host, port), handler)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    a = ap.parse_args()
    server = make_server(a.dir, a.host, a.port)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
