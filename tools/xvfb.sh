# Sourced by the scripts that run the game on a virtual X display of their own.
# start_xvfb LOG: starts Xvfb on a display number nobody holds, exports DISPLAY, sets
# xvfb_pid (the caller stops it) and waits until the display answers; fails when it does not.
# With no session bus named, SDL's bus library would fork to start one for the display,
# which a sanitizer build's child can hang on; an address that refuses at once stops it.
start_xvfb() {
  export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/globequiz-bus}"
  local log="$1" n
  DISPLAY=""
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then DISPLAY=":$n"; break; fi
  done
  [ -n "$DISPLAY" ] || { echo "no free display number" >&2; return 1; }
  export DISPLAY
  Xvfb "$DISPLAY" -noreset -screen 0 1024x1024x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}
