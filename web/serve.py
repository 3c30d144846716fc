#!/usr/bin/env python3
"""Serves the web build's site folder over HTTP: serve.py SITE [--address A] [--port P] [--max-age S] [--isolated].

Prints "serving http://A:P/" once it listens (port 0 picks a free one). Only files inside SITE are served. A file
with a precompressed copy beside it (FILE.br, FILE.gz, as the build writes them) is sent as that copy when the
browser takes its encoding. --max-age lets browsers keep files for S seconds, as many static hosts do (default:
they ask each time). --isolated makes the pages cross-origin isolated, which gives them a clock in microseconds
instead of a tenth of a millisecond (the benchmark times frames well under a millisecond)."""
import argparse
import email.utils
import functools
import http.server
import os
import sys

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))  # the smaller first


def accepted(header):
    """The content codings an Accept-Encoding header takes (those without q=0)."""
    taken = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name:
            taken.add(name.strip().lower())
    return taken


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}
    max_age = 0
    isolated = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        self.encoding = None
        if os.path.isfile(path):
            taken = accepted(self.headers.get("Accept-Encoding"))
            for name, suffix in ENCODINGS:
                if name in taken and os.path.isfile(path + suffix):
                    self.encoding = name
                    return self.send_file(path, suffix)
            if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
                return self.send_file(path, "")  # the plain file, still with Vary
        return super().send_head()

    def send_file(self, path, suffix):
        """Sends PATH + SUFFIX (a precompressed copy, or the file itself) as PATH."""
        # Dated by the file itself, so a browser's check of an unchanged file (If-Modified-Since) costs a 304.
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        f = open(path + suffix, "rb")
        try:
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Last-Modified", self.date_time_string(modified))
            if self.encoding:
                self.send_header("Content-Encoding", self.encoding)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def end_headers(self):
        # The service worker keeps the offline copy; caches between must keep each encoding apart.
        self.send_header("Cache-Control", f"max-age={self.max_age}" if self.max_age else "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8019)
    parser.add_argument("--max-age", type=int, default=0)
    parser.add_argument("--isolated", action="store_true", help="send the cross-origin isolation headers")
    args = parser.parse_args()
    handler = type("SiteHandler", (Handler,), {"max_age": max(0, args.max_age), "isolated": args.isolated})
    server = http.server.ThreadingHTTPServer((args.address, args.port), functools.partial(handler, directory=args.site))
    host, port = server.server_address[:2]
    print(f"serving http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
