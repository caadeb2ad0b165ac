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
  # The daemon takes the secret service bus name a moment after it returns; a call made
  # before that would have the bus start another, locked daemon in the real home.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
    sleep 0.05
  done
  KESTOVAN_PRIVATE_KEYRING=1 "$@"
' with-secret-service "$@"
