"""scripts/point-sample-ports, as scripts/run calls it over a sample home's preferences: the
stub addresses move to the given ports, a value pointed elsewhere and every other value stay,
and the file written is 0600 whatever the umask and the mode of the file it replaces; a link
an earlier run left at its temporary name is not written through.

    check_sample_ports.py SCRIPT"""

import json
import os
import stat
import subprocess
import sys
import tempfile

script = sys.argv[1]
os.umask(0o022)
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "com.kestovan.app.json")
    with open(path, "w", encoding="utf-8") as file:
        json.dump({"widgetsPanel.lyricsBaseURL": "http://127.0.0.1:8909/api/",
                   "widgetsPanel.weather.forecastBaseURL": "https://forecast.example/",
                   "widgetsPanel.notes": "what the user wrote"}, file)
    os.chmod(path, 0o644)
    target = os.path.join(folder, "elsewhere")
    with open(target, "w", encoding="utf-8") as file:
        file.write("kept")
    os.symlink(target, path + ".new")

    subprocess.run([script, path, "40001", "40002"], check=True)

    with open(path, encoding="utf-8") as file:
        values = json.load(file)
    expected = {"widgetsPanel.lyricsBaseURL": "http://127.0.0.1:40002/api/",
                "widgetsPanel.weather.forecastBaseURL": "https://forecast.example/",
                "widgetsPanel.notes": "what the user wrote"}
    if values != expected:
        sys.exit(f"the preferences hold {values}")
    mode = stat.S_IMODE(os.lstat(path).st_mode)
    if mode != 0o600:
        sys.exit(f"the preferences are {mode:04o}, not 0600")
    with open(target, encoding="utf-8") as file:
        if file.read() != "kept" or os.path.lexists(path + ".new"):
            sys.exit("the link at the temporary name was written through or left")
print("ok")
