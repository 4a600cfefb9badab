# shellcheck shell=bash
# A private X display and home for scripts that drive the real executables. Needs packages.sh.

# start_display: sets DISPLAY, XDG_DATA_HOME and $scratch; everything ends with the script.
start_display() {
  need_packages xvfb xdotool sqlite3
  scratch=$(mktemp -d)
  trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
  Xvfb -displayfd 3 -screen 0 1400x1400x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  wait_until "the display to start" test -s "$scratch/display"
  mkdir -m 700 "$scratch/home" "$scratch/home/Desktop" "$scratch/run"
  DISPLAY=:$(cat "$scratch/display")
  export DISPLAY HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
  export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE=en_US
  unset XDG_CONFIG_HOME WAYLAND_DISPLAY
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# wait_until WHAT COMMAND...: for at most 30 seconds.
wait_until() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.05
  done
}

# start_app EXECUTABLE: sets $app once its window is up, with the pointer and so the keyboard in it.
start_app() {
  "$1" -geometry 720x1280+0+0 &
  app=$!
  wait_until "the window of $1" xdotool search --onlyvisible --pid "$app"
  xdotool mousemove 360 1270
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }

# expect_clean_exit HOW
expect_clean_exit() {
  wait_until "the app to quit on $1" has_ended "$app"
  wait "$app" || fail "status $? after $1"
}
