"""A stand-in server started with --port 0 listens on a free port and its first line names
that port, as scripts/run reads it; two started together get ports of their own. Then it
answers there and prints the request.

    check_free_port.py SERVER PATH   (PATH: a request the server answers with 200)"""

import re
import subprocess
import sys
import urllib.request

server, path = sys.argv[1:]
first = subprocess.Popen([server, "--port", "0"], stdout=subprocess.PIPE, text=True)
second = subprocess.Popen([server, "--port", "0"], stdout=subprocess.PIPE, text=True)
try:
    ports = []
    for process in (first, second):
        line = process.stdout.readline()
        match = re.match(r"listening on http://127\.0\.0\.1:(\d+)/", line)
        if not match or int(match.group(1)) == 0:
            sys.exit(f"not a free port's address: {line!r}")
        ports.append(int(match.group(1)))
    if ports[0] == ports[1]:
        sys.exit(f"both on port {ports[0]}")
    with urllib.request.urlopen(f"http://127.0.0.1:{ports[0]}{path}") as answer:
        if answer.status != 200:
            sys.exit(f"{path}: status {answer.status}")
    printed = first.stdout.readline()
    if not printed.startswith("GET " + path.split("?")[0]):
        sys.exit(f"the request was not printed: {printed!r}")
finally:
    first.kill()
    second.kill()
