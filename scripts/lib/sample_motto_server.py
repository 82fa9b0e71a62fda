"""Serves one sample daily sentence on 127.0.0.1, for screenshots without a network."""
import http.server
import json
import sys

REPLY = json.dumps({"content": "Every minute counts.", "note": "一寸光阴一寸金。"},
                   ensure_ascii=False, separators=(",", ":")).encode("utf-8")


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(REPLY)))
        self.end_headers()
        self.wfile.write(REPLY)

    def log_message(self, *args):
        pass


http.server.HTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()
