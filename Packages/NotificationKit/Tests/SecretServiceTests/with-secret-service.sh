#!/bin/sh
# Runs a command in a private D-Bus session with its own GNOME Keyring, unlocked, in a
# throw-away home: the user's keyring is never touched.
set -eu
exec dbus-run-session -- sh -c '
  home=$(mktemp -d)
  trap "rm -rf \"$home\"" EXIT
  export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  printf kestovan-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  KESTOVAN_PRIVATE_KEYRING=1 "$@"
' with-secret-service "$@"
