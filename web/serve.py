#!/usr/bin/env python3
"""Serves the web build's site folder over HTTP: serve.py SITE [--address A] [--port P] [--isolated].

Prints "serving http://A:P/" once it listens (port 0 picks a free one). Only files inside SITE are served.
--isolated makes the pages cross-origin isolated, which gives them a clock in microseconds instead of a tenth
of a millisecond (the benchmark times frames well under a millisecond)."""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    isolated = False

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # the service worker keeps the offline copy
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
    parser.add_argument("--isolated", action="store_true", help="send the cross-origin isolation headers")
    args = parser.parse_args()
    Handler.isolated = args.isolated
    server = http.server.ThreadingHTTPServer((args.address, args.port), functools.partial(Handler, directory=args.site))
    host, port = server.server_address[:2]
    print(f"serving http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
