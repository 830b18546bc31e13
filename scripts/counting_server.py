#!/usr/bin/env python3
# A tracking server on 127.0.0.1 for measuring: counts the requests per path (GET /count
# lists them, GET /reset clears them), answers every other path with an address-echo
# body after DELAY seconds. Usage: counting_server.py PORT [DELAY]; PORT 0 picks a free
# port and prints it.
import http.server, sys, threading, time, collections, socketserver
delay = float(sys.argv[2]) if len(sys.argv) > 2 else 0
counts = collections.Counter()
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        p = self.path.split('?')[0]
        if p == '/count':
            body = ' '.join(f'{k}={v}' for k, v in sorted(counts.items())).encode()
        elif p == '/reset':
            counts.clear(); body = b'ok'
        else:
            counts[p] += 1
            if delay: time.sleep(delay)
            body = b'{"ip": "203.0.113.9"}'
        self.send_response(200); self.send_header('Content-Length', str(len(body))); self.end_headers()
        try: self.wfile.write(body)
        except Exception: pass
    def log_message(self, *a): pass
class S(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
s = S(('127.0.0.1', int(sys.argv[1])), H)
print(s.server_address[1], flush=True)
s.serve_forever()
